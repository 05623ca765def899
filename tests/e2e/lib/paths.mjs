// What CTest hands the harness: the programs under test and the stand-in's
// origin and certificate folder.
function required(name) {
  const value = process.env[name];
  if (value === undefined || value === '') throw new Error(`environment variable ${name} is not set (CTest sets it)`);
  return value;
}

export const paths = {
  get desktop() { return required('LARCHMOSS_DESKTOP'); },
  get sendWmDelete() { return required('SEND_WM_DELETE'); },
  get dragSource() { return required('DRAG_SOURCE'); },
  get certificateFolder() { return required('E2E_CERT_DIR'); },
  get vaultUrl() { return required('VAULT_URL'); },
};
