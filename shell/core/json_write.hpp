// JSON text from a JSON value: compact, valid UTF-8 whatever the strings
// hold, and safe to place inside a script as an expression.
#pragma once

#include <string>

#include "shell/core/json.hpp"

namespace shell {

// Strings are escaped as JSON requires, and U+2028 and U+2029 too, so the
// text can be evaluated as script source. Bytes of a string that are not
// valid UTF-8 (a file name from the disk, say) become U+FFFD. Numbers that
// have no JSON form (NaN, infinities) are written as null.
std::string write_json(const Json& value);

}  // namespace shell
