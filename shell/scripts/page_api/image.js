// Native images: made from raw RGBA pixels, encoded bytes or a file, read back
// as pixels and size.
import { invoke, Resource } from "./core.js";

const call = (command, args) => invoke(`plugin:image|${command}`, args);

const isBinary = (value) =>
  ArrayBuffer.isView(value) || Object.prototype.toString.call(value) === "[object ArrayBuffer]";

// An image argument as the native side takes it: a file path, an Image (sent
// as its resource id), or bytes, which travel inside the JSON arguments as a
// list of numbers.
export function transformImage(image) {
  if (!isBinary(image)) return image ?? null;
  const bytes = ArrayBuffer.isView(image) ? new Uint8Array(image.buffer, image.byteOffset, image.byteLength) : new Uint8Array(image);
  return Array.from(bytes);
}

export class Image extends Resource {
  static async new(rgba, width, height) {
    return new Image(await call("new", { rgba: transformImage(rgba), width, height }));
  }

  static async fromBytes(bytes) {
    return new Image(await call("from_bytes", { bytes: transformImage(bytes) }));
  }

  static async fromPath(path) {
    return new Image(await call("from_path", { path }));
  }

  async rgba() {
    return new Uint8Array(await call("rgba", { rid: this.rid }));
  }

  // Resolves to {width, height}.
  async size() {
    return call("size", { rid: this.rid });
  }
}
