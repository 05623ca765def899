// Process entry: everything happens in run().
#include "lib/run.hpp"

int main() {
  larchmoss::run();
  return 0;
}
