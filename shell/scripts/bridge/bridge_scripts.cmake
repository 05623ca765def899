# The bridge's own page scripts, included from the shell_scripts library's
# directory (custom commands must live where their target does): each source
# file of bridge/ is minified on its own into one classic script, and the
# C++ that orders them for a web view joins the library.
set(bridge_script_names
  shell_marker window_metadata bridge_core dispatcher ipc_transport
  message_channel event_support path_constants drag_regions freeze_prototype)
# The modules a script imports, bundled into it.
set(ipc_transport_imports bridge/ipc_key.js bridge/payload_codec.js)
foreach(name IN LISTS bridge_script_names)
  add_page_script(shell_scripts
    NAME bridge_${name}
    ENTRY bridge/${name}.js
    SOURCES ${${name}_imports}
    FUNCTION shell::scripts::minified::${name}
    HEADER shell/scripts/bridge/minified_sources.hpp)
endforeach()
target_sources(shell_scripts PRIVATE bridge/bridge_scripts.cpp)
# Labels and path constants are written into the scripts by the JSON writer.
target_link_libraries(shell_scripts PRIVATE shell_core)
