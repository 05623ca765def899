# Page scripts are kept as readable JavaScript sources and reach the program
# as minified C++ constants: add_page_script() minifies one script with the
# esbuild that `npm ci` installs at the project root, then embeds the result
# in a generated source of the given target. Both steps rerun when a source
# script changes.
include_guard(GLOBAL)

if(NOT EXISTS ${CMAKE_SOURCE_DIR}/node_modules/.bin/esbuild)
  message(FATAL_ERROR "The page scripts need the npm build tools: run `npm ci` in ${CMAKE_SOURCE_DIR}.")
endif()

# add_page_script(<target> NAME <name> ENTRY <file> FUNCTION <qualified name>
#                 HEADER <include path> [SOURCES <files the entry imports>]
#                 [OPTIONS <extra esbuild options>])
# Defines FUNCTION, declared in HEADER as `std::string_view FUNCTION()`, and
# records the minified file's path in the global property page_script_<name>
# for the tests that run it.
function(add_page_script target)
  cmake_parse_arguments(ARG "" "NAME;ENTRY;FUNCTION;HEADER" "SOURCES;OPTIONS" ${ARGN})
  set(minifier ${CMAKE_SOURCE_DIR}/node_modules/.bin/esbuild)
  set(embedder ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_page_script.cmake)
  file(RELATIVE_PATH relative_dir ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(out_dir ${LARCHMOSS_GENERATED_DIR}/${relative_dir})
  set(minified ${out_dir}/${ARG_NAME}.min.js)
  set(embedded ${out_dir}/${ARG_NAME}.cpp)

  # One classic script per file, wrapped so that it leaves no globals behind
  # but those it sets on purpose; ASCII only, no comments kept.
  add_custom_command(
    OUTPUT ${minified}
    COMMAND ${minifier} ${ARG_ENTRY} --bundle --minify --format=iife --target=es2022
            --charset=ascii --legal-comments=none --log-level=warning ${ARG_OPTIONS} --outfile=${minified}
    DEPENDS ${ARG_ENTRY} ${ARG_SOURCES} ${minifier}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Minifying page script ${ARG_NAME}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${embedded}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${minified} -DOUTPUT=${embedded} -DFUNCTION=${ARG_FUNCTION}
            -DHEADER=${ARG_HEADER} -P ${embedder}
    DEPENDS ${minified} ${embedder}
    COMMENT "Embedding page script ${ARG_NAME}"
    VERBATIM)
  target_sources(${target} PRIVATE ${embedded})
  set_property(GLOBAL PROPERTY page_script_${ARG_NAME} ${minified})
endfunction()
