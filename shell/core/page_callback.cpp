// Scripts that call back into a page. The value is written as JSON, which is
// also a valid script expression (the writer escapes U+2028 and U+2029).
#include "shell/core/page_callback.hpp"

#include "shell/core/json_write.hpp"

namespace shell {

std::string callback_script(std::uint32_t callback_id, const Json& value) {
  std::string script(kPageInternals);
  script += ".runCallback(";
  script += std::to_string(callback_id);
  script += ", ";
  script += write_json(value);
  script += ")";
  return script;
}

}  // namespace shell
