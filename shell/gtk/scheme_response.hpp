// Finishing a request of one of the shell's URI schemes with a complete
// answer held in memory.
#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell::gtk {

struct SchemeAnswer {
  int status = 200;
  std::string_view content_type;  // none when empty
  std::vector<std::pair<std::string, std::string>> headers;
};

// The body is moved into the response, not copied.
void respond(WebKitURISchemeRequest* request, const SchemeAnswer& answer, std::string body);
void respond(WebKitURISchemeRequest* request, const SchemeAnswer& answer, std::vector<std::uint8_t> body);

}  // namespace shell::gtk
