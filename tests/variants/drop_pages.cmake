# A variant whose window "main" shows a local page that subscribes to the
# shell's drag events, for the real-drag test of a local listener.
# Included from this folder's CMakeLists.txt, after embed_test_pages and the
# variant of the local test pages.
# The local pages' context opens "index.html": the listener page is stored
# under that name as well as its own.
set(drop_pages_source ${LARCHMOSS_GENERATED_DIR}/tests/variants/drop_pages.cpp)
embed_pages(${drop_pages_source} ${CMAKE_CURRENT_SOURCE_DIR}/pages
            index.html=drop_listener.html drop_listener.html drop_listener.js)

add_executable(variant_drop_pages ${CMAKE_SOURCE_DIR}/src/main.cpp contexts/local_pages.cpp ${drop_pages_source})
target_compile_definitions(variant_drop_pages PRIVATE VARIANT_WINDOW_LABEL="main")
target_link_libraries(variant_drop_pages PRIVATE larchmoss_startup larchmoss_context)

add_e2e_tests(drag_drop_local TIMEOUT 180 ENVIRONMENT VARIANT_DROP_PAGES=$<TARGET_FILE:variant_drop_pages>)
