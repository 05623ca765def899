// Page-side bookkeeping of event listeners. The native side records each
// listener it registers here (event name, listener id, handler callback id)
// and delivers events by running the handler callback. Dropping a listener
// removes its handler at once, so events already on their way to it are
// ignored even before the native side has heard of the removal.
const listeners = new Map();

window.__SHELL_EVENT_INTERNALS__ = {
  registerListener(event, eventId, handlerId) {
    if (!listeners.has(event)) listeners.set(event, new Map());
    listeners.get(event).set(eventId, handlerId);
  },
  unregisterListener(event, eventId) {
    const ofEvent = listeners.get(event);
    const handlerId = ofEvent?.get(eventId);
    if (handlerId === undefined) return;
    ofEvent.delete(eventId);
    if (ofEvent.size === 0) listeners.delete(event);
    window.__SHELL_INTERNALS__.unregisterCallback(handlerId);
  },
};
