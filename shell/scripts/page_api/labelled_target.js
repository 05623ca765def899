// What windows and web views share: a label, and events. Listening takes only
// the events sent to this object (its label, with the kind its class names);
// emitting reaches whoever the target says.
import { listenDragDrop } from "./combined_listeners.js";
import { emit, emitTo, listen, once } from "./event.js";

// Windows and web views are created from their constructors, whose outcome the
// page may never look at: a refusal must not surface as an unhandled rejection
// there, while whoever awaits `created` still sees it.
export function observedCreation(creation) {
  creation.catch(() => {});
  return creation;
}

export class LabelledTarget {
  constructor(label) {
    this.label = label;
  }

  #target() {
    return { target: { kind: this.constructor.eventTargetKind, label: this.label } };
  }

  listen(event, handler) {
    return listen(event, handler, this.#target());
  }

  once(event, handler) {
    return once(event, handler, this.#target());
  }

  emit(event, payload) {
    return emit(event, payload);
  }

  emitTo(target, event, payload) {
    return emitTo(target, event, payload);
  }

  onDragDropEvent(handler) {
    return listenDragDrop(this, handler);
  }
}
