// Prints the command keys of the resolved permission table, one a line, as
// the program builds it: the list the bridge tests take their keys from.
#include <cstdio>

#include "config/permission_table.hpp"

int main() {
  const auto table = larchmoss::config::permission_table();
  if (!table) {
    std::fprintf(stderr, "%s\n", table.error().message.c_str());
    return 1;
  }
  for (const auto& [key, entries] : table.value().resolved.allowed) std::printf("%s\n", key.c_str());
  return 0;
}
