// An X display name that no server answers: no socket, no lock file.
import { existsSync } from 'node:fs';

export function deadDisplay() {
  for (let number = 4000; number < 4100; number += 1) {
    if (!existsSync(`/tmp/.X11-unix/X${number}`) && !existsSync(`/tmp/.X${number}-lock`)) return `:${number}`;
  }
  throw new Error('no free display number between :4000 and :4099');
}
