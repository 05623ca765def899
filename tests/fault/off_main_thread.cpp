// A process entry that runs the start-up sequence on a worker thread instead
// of the initial thread: the shell must refuse to build its event loop there.
#include <thread>

#include "src/lib/run.hpp"

int main() {
  std::thread worker([] { larchmoss::run(); });
  worker.join();
  return 0;
}
