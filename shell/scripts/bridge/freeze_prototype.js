// Stops the page from adding to or changing the object prototype, so no
// script can slip properties into every object the bridge handles.
Object.freeze(Object.prototype);
