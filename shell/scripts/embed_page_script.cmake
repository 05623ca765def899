# Run as `cmake -P`: writes a C++ source that defines FUNCTION (declared in
# HEADER) to return the bytes of INPUT, a minified page script, as a
# std::string_view over a constant array without a terminating zero.
cmake_minimum_required(VERSION 3.25)

file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
if(hex_length EQUAL 0)
  message(FATAL_ERROR "${INPUT} is empty")
endif()
# A first hex digit of 8 or above at an even offset is a byte outside ASCII.
string(REGEX MATCHALL ".." bytes "${hex}")
list(FILTER bytes INCLUDE REGEX "^[89a-f]")
if(bytes)
  message(FATAL_ERROR "${INPUT} holds bytes outside ASCII")
endif()

string(REGEX REPLACE "(..)" "0x\\1," array "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n  " array "${array}")
get_filename_component(input_name ${INPUT} NAME)
file(WRITE ${OUTPUT}.tmp
"// Generated from ${input_name} by embed_page_script.cmake; do not edit.
#include \"${HEADER}\"

namespace {
constexpr char kScript[] = {
  ${array}
};
}  // namespace

std::string_view ${FUNCTION}() { return {kScript, sizeof kScript}; }
")
# Leave an unchanged file untouched so that nothing recompiles needlessly.
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
