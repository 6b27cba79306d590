# kmt_library(NAME <target> DEPENDS <targets...>)
# One static library per source folder, made of every source file in that folder.
function(kmt_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY KMT_LIBRARIES ${ARG_NAME})
endfunction()

# kmt_test(NAME <target> DEPENDS <targets...> [SERIAL <gtest filters...>] [LONG <gtest filters...>])
# One test program per test folder, made of every test file in that folder. LONG tests (whole walks played
# many times over) get a longer time limit: on a machine busy with every other test they outlast 300 s.
function(kmt_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS;SERIAL;LONG" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A library whose tests have not been written yet has a test folder with no sources.
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${ARG_NAME} PRIVATE KMT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                 KMT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # A test that saves without choosing a folder of its own writes into the build, never the home folder.
  set(environment "KMATCHTHREE_DATA_DIR=${PROJECT_BINARY_DIR}/test-data")
  if(ARG_LONG)
    if(ARG_SERIAL)
      message(FATAL_ERROR "kmt_test: ${ARG_NAME} has both SERIAL and LONG tests")
    endif()
    list(JOIN ARG_LONG ":" long_filter)
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${long_filter}"
                         PROPERTIES TIMEOUT 300 ENVIRONMENT ${environment})
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "${long_filter}"
                         PROPERTIES TIMEOUT 1200 ENVIRONMENT ${environment})
    return()
  endif()
  if(NOT ARG_SERIAL)
    gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT ${environment})
    return()
  endif()
  # Tests that listen to a real-time device (the disk audio driver) miss their window when the
  # machine is busy with the other tests, so they run alone.
  list(JOIN ARG_SERIAL ":" serial_filter)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${serial_filter}"
                       PROPERTIES TIMEOUT 300 ENVIRONMENT ${environment})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "${serial_filter}" TEST_PREFIX "serial."
                       PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE ENVIRONMENT ${environment})
endfunction()
