// Builds class methods from tables, for the many commands that differ only in
// their name and the one value they carry.

function define(cls, name, value) {
  Object.defineProperty(cls.prototype, name, { value, writable: true, configurable: true });
}

// `table` maps a method name either to a command name (the method takes no
// argument) or to [command name, argument name, conversion of the argument].
// `send(object, command, args)` adds the object's own address (its label or
// its resource id) and sends the call. An omitted argument is sent as null.
export function addCommandMethods(cls, send, table) {
  for (const [method, entry] of Object.entries(table)) {
    const [command, argName, convert = (value) => value] = [].concat(entry);
    define(
      cls,
      method,
      argName === undefined
        ? function () {
            return send(this, command, {});
          }
        : function (value) {
            return send(this, command, { [argName]: convert(value ?? null) });
          },
    );
  }
}

// Copies the methods of `source`'s prototype that `cls` does not have yet.
export function addMissingMethods(cls, source) {
  for (const name of Object.getOwnPropertyNames(source.prototype)) {
    if (!(name in cls.prototype)) define(cls, name, source.prototype[name]);
  }
}
