# Configures a fresh build folder as the play command does and asks its build graph what building the
# game target alone makes: every file the build writes into the content folder (the copied and
# encrypted content, the sprite sheets, the card sheet, the sounds) must be among it, or a player who
# builds only the game gets a silent game of white boxes.
# cmake -DSOURCE_DIR=... -DFRESH_DIR=... -P GameTargetContent.cmake
file(REMOVE_RECURSE ${FRESH_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${FRESH_DIR} -G Ninja -DCMAKE_BUILD_TYPE=Release
                        -DKMT_BUILD_TESTS=OFF -DKMT_BUILD_BENCH=OFF
                RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the fresh build folder could not be configured")
endif()
execute_process(COMMAND ninja -C ${FRESH_DIR} -t targets all OUTPUT_VARIABLE targets)
execute_process(COMMAND ninja -C ${FRESH_DIR} -t graph kmatchthree OUTPUT_VARIABLE graph)
file(REMOVE_RECURSE ${FRESH_DIR})
string(REGEX MATCHALL "(^|\n)content/[^:\n]+" outputs "${targets}")
list(LENGTH outputs count)
if(count EQUAL 0)
  message(FATAL_ERROR "the build writes nothing into the content folder")
endif()
set(missing)
foreach(output ${outputs})
  string(STRIP "${output}" output)
  string(FIND "${graph}" "\"${output}\"" found)
  if(found EQUAL -1)
    list(APPEND missing ${output})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "building the game alone does not make: ${missing}")
endif()
message(STATUS "building the game makes all ${count} content files")
