# madobe_lib(NAME DIR... DEPS lib...): a static library of every .cpp below the given folders,
# or an interface library while a folder holds none yet.
function(madobe_lib name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Each folder tests/<group>/ becomes one GoogleTest program test_<group>, linked to the
# libraries named in tests/<group>/LIBS (one per line). tests/support is the library
# test_support (the world over the real scenes); a group that wants it lists it in LIBS.
function(madobe_tests root)
  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/support/*.cpp)
  add_library(test_support STATIC ${support_sources})
  target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${root})
  target_link_libraries(test_support PUBLIC scenes GTest::gtest)
  file(GLOB groups LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${root}/*)
  include(GoogleTest)
  foreach(group_dir IN LISTS groups)
    get_filename_component(group ${group_dir} NAME)
    if(NOT IS_DIRECTORY ${group_dir} OR group STREQUAL "support")
      continue()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${group_dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(libs platform)
    if(EXISTS ${group_dir}/LIBS)
      file(STRINGS ${group_dir}/LIBS libs)
    endif()
    add_executable(test_${group} ${sources})
    target_include_directories(test_${group} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_${group} PRIVATE ${libs} GTest::gtest GTest::gtest_main)
    # tests read the source tables and fixtures directly; the game itself knows no build path
    target_compile_definitions(test_${group} PRIVATE MADOBE_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
    # tests/<group>/LABELS: lines of "<gtest filter>: <label>...", e.g. "IdleTest.*: slow"; the
    # tests no line matches carry no label. ctest sets the labels once it has read the tests.
    set(labelled)
    file(GLOB label_file CONFIGURE_DEPENDS ${group_dir}/LABELS)  # a new one is seen, too
    if(label_file)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${label_file})
      file(STRINGS ${label_file} label_lines REGEX "^[^#].*:")
      set(label_script "")
      set(n 0)
      foreach(line IN LISTS label_lines)
        math(EXPR n "${n} + 1")
        string(REGEX REPLACE "^([^ ]+): *(.*)$" "\\1" filter "${line}")
        string(REGEX REPLACE "^([^ ]+): *(.*)$" "\\2" labels "${line}")
        separate_arguments(labels)
        gtest_discover_tests(test_${group} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                             TEST_FILTER "${filter}" TEST_LIST test_${group}_labelled_${n}
                             PROPERTIES ENVIRONMENT "MADOBE_BIN_DIR=${CMAKE_BINARY_DIR}")
        string(APPEND label_script "foreach(t IN LISTS test_${group}_labelled_${n})\n"
                                   "  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"${labels}\")\n"
                                   "endforeach()\n")
        list(APPEND labelled ${filter})
      endforeach()
      file(WRITE ${CMAKE_BINARY_DIR}/test_${group}_labels.cmake "${label_script}")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/test_${group}_labels.cmake)
    endif()
    set(rest "")
    if(labelled)
      list(JOIN labelled ":" rest)
      set(rest "-${rest}")
    endif()
    gtest_discover_tests(test_${group} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         TEST_FILTER "${rest}"
                         PROPERTIES ENVIRONMENT "MADOBE_BIN_DIR=${CMAKE_BINARY_DIR}")
  endforeach()
endfunction()

# Each bench/*.cpp becomes bench_<name>, linked to the libraries named in bench/LIBS.
function(madobe_benches root)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  set(libs platform)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${root}/LIBS)
    file(STRINGS ${CMAKE_SOURCE_DIR}/${root}/LIBS libs)
  endif()
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(bench_${name} PRIVATE ${libs} benchmark::benchmark)
  endforeach()
endfunction()

# madobe_layer_check(LAYER USES): game_<LAYER> linked whole into a program with only the
# libraries of the folders it may use, so a call into a higher folder is an undefined symbol
# at build time; and a test that its includes name only those folders.
function(madobe_layer_check layer uses)
  set(target game_${layer})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" AND NOT EMSCRIPTEN)  # the desktop build checks for both
    set(main ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
    if(NOT EXISTS ${main})
      file(WRITE ${main} "int main() { return 0; }\n")
    endif()
    add_executable(layer_check_${layer} ${main})
    target_link_libraries(layer_check_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  endif()
  add_test(NAME layering_${layer}
           COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DLAYER=${layer} "-DUSES=${uses}"
                   "-DALL=${MADOBE_GAME_LAYERS}" -P ${CMAKE_SOURCE_DIR}/cmake/layering.cmake)
endfunction()
