# The test suite, the kill harness's shim, the fuzzer and the benchmarks: none of them installs.
madobe_tests(tests)
# the kill harness preloads this into the game to stop it at a chosen write to the save
add_library(kill_shim MODULE tests/kill/shim/KillShim.cpp)
target_link_libraries(kill_shim PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(kill_shim PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} PREFIX "")
if(MADOBE_SANITIZE OR MADOBE_FUZZ)
  # the shim runs inside the game's process, which brings its own sanitizer runtime
  target_compile_options(kill_shim PRIVATE -fno-sanitize=all)
  target_link_options(kill_shim PRIVATE -fno-sanitize=all)
endif()
if(MADOBE_FUZZ)
  add_executable(fuzz_save fuzz/SaveFuzz.cpp)
  target_link_libraries(fuzz_save PRIVATE test_support)
  target_link_options(fuzz_save PRIVATE -fsanitize=fuzzer)
endif()
if(MADOBE_BENCH)
  find_package(benchmark REQUIRED)
  madobe_benches(bench)
endif()
# two package builds in different folders must give the same bytes; a few minutes, and they
# build without the sanitizers anyway, so CI's sanitizer pass leaves them out (ctest -LE package)
add_test(NAME package_debian_reproducible
         COMMAND ${CMAKE_SOURCE_DIR}/tests/package/debian_packages.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/package-test)
set_tests_properties(package_debian_reproducible PROPERTIES LABELS "slow;package" TIMEOUT 1500)
