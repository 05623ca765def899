// Native objects the page holds by number (its `Resource` handles): images
// now, menus and tray icons later. One table per application.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "shell/core/result.hpp"

namespace shell {

class Resource {
 public:
  Resource() = default;
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;
  virtual ~Resource() = default;
};

class ResourceTable {
 public:
  // The new resource's id; ids start at 1 and are not reused.
  std::uint32_t add(std::shared_ptr<Resource> resource);

  // The resource if the id names one of type T.
  template <class T>
  [[nodiscard]] Result<std::shared_ptr<T>> get(std::uint32_t rid) const {
    auto typed = std::dynamic_pointer_cast<T>(find(rid));
    if (!typed) return unknown(rid);
    return typed;
  }

  // Drops the table's reference; fails for an id that names nothing.
  Status close(std::uint32_t rid);

 private:
  [[nodiscard]] std::shared_ptr<Resource> find(std::uint32_t rid) const;
  static Error unknown(std::uint32_t rid);

  std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
  std::uint32_t next_ = 1;
};

}  // namespace shell
