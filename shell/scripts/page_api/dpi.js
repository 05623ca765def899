// Sizes and positions in logical pixels (independent of the display) or
// physical pixels (the display's own), and the conversions between them.
// Physical values are whole pixels: converting to them rounds.
import { SERIALIZE_TO_IPC_FN } from "./core.js";

// The same two numbers in another class, each passed through `convert`.
function converted(measure, target, convert) {
  const [a, b] = measure.constructor.fields;
  return new target(convert(measure[a]), convert(measure[b]));
}

// Two numbers in one unit; subclasses name the unit and the two numbers.
// Wire form: {Logical: {width, height}}, {Physical: {x, y}} and so on.
class Measure {
  constructor(first, second) {
    const [a, b] = this.constructor.fields;
    this[a] = first;
    this[b] = second;
  }

  get type() {
    return this.constructor.unit;
  }

  [SERIALIZE_TO_IPC_FN]() {
    const [a, b] = this.constructor.fields;
    return { [this.type]: { [a]: this[a], [b]: this[b] } };
  }
}

export class LogicalSize extends Measure {
  static unit = "Logical";
  static fields = ["width", "height"];

  toLogical() {
    return this;
  }

  toPhysical(scaleFactor) {
    return converted(this, PhysicalSize, (value) => Math.round(value * scaleFactor));
  }
}

export class PhysicalSize extends Measure {
  static unit = "Physical";
  static fields = ["width", "height"];

  toLogical(scaleFactor) {
    return converted(this, LogicalSize, (value) => value / scaleFactor);
  }

  toPhysical() {
    return this;
  }
}

export class LogicalPosition extends Measure {
  static unit = "Logical";
  static fields = ["x", "y"];

  toLogical() {
    return this;
  }

  toPhysical(scaleFactor) {
    return converted(this, PhysicalPosition, (value) => Math.round(value * scaleFactor));
  }
}

export class PhysicalPosition extends Measure {
  static unit = "Physical";
  static fields = ["x", "y"];

  toLogical(scaleFactor) {
    return converted(this, LogicalPosition, (value) => value / scaleFactor);
  }

  toPhysical() {
    return this;
  }
}

// Either unit, for commands that take both; sent in the wrapped value's form.
class EitherUnit {
  constructor(value) {
    this.value = value;
  }

  toLogical(scaleFactor) {
    return this.value.toLogical(scaleFactor);
  }

  toPhysical(scaleFactor) {
    return this.value.toPhysical(scaleFactor);
  }

  [SERIALIZE_TO_IPC_FN]() {
    return this.value[SERIALIZE_TO_IPC_FN]();
  }
}

export class Size extends EitherUnit {
  get size() {
    return this.value;
  }
}

export class Position extends EitherUnit {
  get position() {
    return this.value;
  }
}
