# A variant whose grant adds the link opener's default set for local pages of
# window "main", with its own local page (opener.html) in the asset store.
# Included from this folder's CMakeLists.txt, after embed_test_pages.
set(opener_pages_source ${LARCHMOSS_GENERATED_DIR}/tests/variants/opener_pages.cpp)
embed_pages(${opener_pages_source} ${CMAKE_CURRENT_SOURCE_DIR}/pages opener.html opener_checks.js)

add_executable(variant_opener_grant ${CMAKE_SOURCE_DIR}/src/main.cpp contexts/opener_grant.cpp ${opener_pages_source})
target_link_libraries(variant_opener_grant PRIVATE larchmoss_startup larchmoss_context)

add_e2e_tests(opener_grant ENVIRONMENT VARIANT_OPENER_GRANT=$<TARGET_FILE:variant_opener_grant>)
