// Listeners that span several events: focus and blur as one change, the four
// drag-and-drop events as one stream.
import { PhysicalPosition } from "./dpi.js";
import { ShellEvent } from "./event.js";

// Waits for all registrations; the returned function drops them all.
export async function listenAll(registrations) {
  const unlistens = await Promise.all(registrations);
  return async () => {
    await Promise.all(unlistens.map((unlisten) => unlisten()));
  };
}

const DRAG_TYPES = [
  [ShellEvent.DRAG_ENTER, "enter"],
  [ShellEvent.DRAG_OVER, "over"],
  [ShellEvent.DRAG_DROP, "drop"],
  [ShellEvent.DRAG_LEAVE, "leave"],
];

// Files dragged over `target` (a window or web view): the handler gets a
// payload of {type, paths, position}, the position in physical pixels.
export function listenDragDrop(target, handler) {
  return listenAll(
    DRAG_TYPES.map(([event, type]) =>
      target.listen(event, (delivered) => {
        const { paths, position } = delivered.payload ?? {};
        handler({
          ...delivered,
          payload: { type, paths, position: position && new PhysicalPosition(position.x, position.y) },
        });
      }),
    ),
  );
}
