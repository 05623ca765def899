# A variant whose window "main" shows a local page that subscribes to the
# shell's drag events, for the real-drag test of a local listener.
# Included from this folder's CMakeLists.txt, after embed_test_pages and the
# variant of the local test pages.
# The local pages' context opens "index.html": the listener page is stored
# under that name as well as its own.
set(drop_page_files drop_listener.html drop_listener.js)
set(drop_page_arguments /index.html=${CMAKE_CURRENT_SOURCE_DIR}/pages/drop_listener.html)
set(drop_page_paths)
foreach(file IN LISTS drop_page_files)
  list(APPEND drop_page_arguments /${file}=${CMAKE_CURRENT_SOURCE_DIR}/pages/${file})
  list(APPEND drop_page_paths ${CMAKE_CURRENT_SOURCE_DIR}/pages/${file})
endforeach()
set(drop_pages_source ${LARCHMOSS_GENERATED_DIR}/tests/variants/drop_pages.cpp)
add_custom_command(
  OUTPUT ${drop_pages_source}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LARCHMOSS_GENERATED_DIR}/tests/variants
  COMMAND embed_test_pages ${drop_pages_source} ${drop_page_arguments}
  DEPENDS embed_test_pages ${drop_page_paths}
  COMMENT "Compressing the drop listener page")

add_executable(variant_drop_pages ${CMAKE_SOURCE_DIR}/src/main.cpp contexts/local_pages.cpp ${drop_pages_source})
target_compile_definitions(variant_drop_pages PRIVATE VARIANT_WINDOW_LABEL="main")
target_link_libraries(variant_drop_pages PRIVATE larchmoss_startup larchmoss_context)

if(VAULT_URL MATCHES "^https://127\\.0\\.0\\.1[:/]")
  find_program(NODE node REQUIRED)
  add_test(NAME e2e_drag_drop_local COMMAND ${NODE} --test ${CMAKE_SOURCE_DIR}/tests/e2e/drag_drop_local.test.mjs)
  set_tests_properties(e2e_drag_drop_local PROPERTIES
    ENVIRONMENT "VARIANT_DROP_PAGES=$<TARGET_FILE:variant_drop_pages>;DRAG_SOURCE=$<TARGET_FILE:drag_source>;E2E_CERT_DIR=${CMAKE_BINARY_DIR}/tests/e2e/certificate;VAULT_URL=${VAULT_URL}"
    FIXTURES_REQUIRED e2e_trust
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT 180)
endif()
