// What CTest hands the bridge tests besides the shipped program: the variants
// that show local pages, and the tool that prints the granted command keys.
import { execFileSync } from 'node:child_process';

function required(name) {
  const value = process.env[name];
  if (value === undefined || value === '') throw new Error(`environment variable ${name} is not set (CTest sets it)`);
  return value;
}

export const bridgePrograms = {
  get localPages() { return required('VARIANT_LOCAL_PAGES'); },
  get otherWindow() { return required('VARIANT_OTHER_WINDOW'); },
};

// The keys of the resolved permission table, as the program builds it.
export function grantedKeys() {
  const out = execFileSync(required('PRINT_GRANTED_KEYS'), [], { encoding: 'utf8', timeout: 10000 });
  return out.split('\n').filter(Boolean);
}

export const refusal = (key) => `Command ${key} not allowed by ACL`;
export const notFound = (key) => `Command ${key} not found`;
