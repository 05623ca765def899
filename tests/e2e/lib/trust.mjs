// Command-line entry for the certificate fixture:
//   node trust.mjs install FOLDER   makes the certificates and trusts the authority
//   node trust.mjs remove FOLDER    withdraws the trust and deletes the folder
import { installCertificate, removeCertificate } from './certificate.mjs';

const [action, folder] = process.argv.slice(2);
if (folder === undefined || !['install', 'remove'].includes(action)) {
  console.error('usage: node trust.mjs install|remove FOLDER');
  process.exit(2);
}
if (action === 'install') installCertificate(folder);
else removeCertificate(folder);
