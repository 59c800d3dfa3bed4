# pomelia_module(NAME DIR [DEPS ...]): a static library from every .cpp below DIR (an interface library
# while the folder holds no source yet). Each folder of the engine is its own module so that a module and
# its tests build on their own.
function(pomelia_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# pomelia_test(NAME DIR [DEPS ...] [EXCLUDE SUBDIR ...] [THREADS FILTER]): one GoogleTest executable from
# every .cpp below DIR but those below an EXCLUDE folder; nothing while the folder holds no test yet.
# THREADS is a GoogleTest filter ("*" for all) of the tests that cross threads: they get the CTest label
# `threads`, which the tsan preset runs under ThreadSanitizer.
function(pomelia_test name dir)
  cmake_parse_arguments(T "" "THREADS" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(excluded ${T_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${excluded}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE POMELIA_TEST_ASSETS="${PROJECT_SOURCE_DIR}/tests/fixtures")
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;POMELIA_ASSETS=${PROJECT_SOURCE_DIR}/assets")
  if(NOT T_THREADS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
    return()
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "${T_THREADS}"
                       PROPERTIES ENVIRONMENT "${env}" LABELS threads)
  if(NOT T_THREADS STREQUAL "*")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${T_THREADS}"
                         PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
