# A variant whose grant adds the link opener's default set for local pages of
# window "main", with its own local page (opener.html) in the asset store.
# Included from this folder's CMakeLists.txt, after embed_test_pages.
set(opener_pages_source ${LARCHMOSS_GENERATED_DIR}/tests/variants/opener_pages.cpp)
embed_pages(${opener_pages_source} ${CMAKE_CURRENT_SOURCE_DIR}/pages opener.html opener_checks.js)

add_executable(variant_opener_grant ${CMAKE_SOURCE_DIR}/src/main.cpp contexts/opener_grant.cpp ${opener_pages_source})
target_link_libraries(variant_opener_grant PRIVATE larchmoss_startup larchmoss_context)

if(VAULT_URL MATCHES "^https://127\\.0\\.0\\.1[:/]")
  find_program(NODE node REQUIRED)
  add_test(NAME e2e_opener_grant COMMAND ${NODE} --test ${CMAKE_SOURCE_DIR}/tests/e2e/opener_grant.test.mjs)
  set_tests_properties(e2e_opener_grant PROPERTIES
    ENVIRONMENT "VARIANT_OPENER_GRANT=$<TARGET_FILE:variant_opener_grant>;E2E_CERT_DIR=${CMAKE_BINARY_DIR}/tests/e2e/certificate;VAULT_URL=${VAULT_URL}"
    FIXTURES_REQUIRED e2e_trust
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT 120)
endif()
