// The table of native resources held by pages.
#include "shell/core/resource_table.hpp"

#include <string>

namespace shell {

std::uint32_t ResourceTable::add(std::shared_ptr<Resource> resource) {
  // Closing an id does not make it available again, because the counter only moves forward.
  const std::uint32_t rid = next_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

Status ResourceTable::close(std::uint32_t rid) {
  // Nothing was erased, so the id is unknown; closing the same id twice fails the second time.
  if (resources_.erase(rid) == 0) return unknown(rid);
  return success();
}

// Null for an unknown id; `get` then reports the same error as for a resource of the wrong type.
std::shared_ptr<Resource> ResourceTable::find(std::uint32_t rid) const {
  const auto found = resources_.find(rid);
  return found == resources_.end() ? nullptr : found->second;
}

Error ResourceTable::unknown(std::uint32_t rid) { return Error{"resource id " + std::to_string(rid) + " is invalid"}; }

}  // namespace shell
