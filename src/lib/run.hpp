// The start-up sequence: prepare the shell, build the context, hand both over.
#pragma once

namespace larchmoss {

// Returns only when the shell's run operation returns with success; every
// start-up failure ends the process with exit code 101.
void run();

}  // namespace larchmoss
