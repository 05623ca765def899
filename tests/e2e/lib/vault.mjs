// Starts the stand-in vault at the origin the shell under test was built with.
import { serverCredentials } from './certificate.mjs';
import { paths } from './paths.mjs';
import { VaultServer } from './vault_server.mjs';

export async function startVault() {
  const vault = new VaultServer();
  await vault.start({ vaultUrl: paths.vaultUrl, ...serverCredentials(paths.certificateFolder) });
  return vault;
}
