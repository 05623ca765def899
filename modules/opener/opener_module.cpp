// The module object the program registers with the shell.
#include "opener_module.hpp"

namespace opener {
namespace {

class OpenerModule final : public shell::Module {
 public:
  explicit OpenerModule(Options options) : options_(options) {}
  [[nodiscard]] std::string_view name() const override { return "opener"; }

 private:
  Options options_;
};

}  // namespace

std::unique_ptr<shell::Module> create_module(Options options) { return std::make_unique<OpenerModule>(options); }

}  // namespace opener
