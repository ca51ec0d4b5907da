# SPDX-License-Identifier: GPL-2.0-or-later
# Runs TOOL with ARGS (its parts joined by "|"), which write OUT, and fails
# unless OUT holds the bytes of EXPECTED: the default data the build's own
# program made from the same command line.
# Run as: cmake -DTOOL=... -DARGS=... -DOUT=... -DEXPECTED=... -P same_build.cmake
cmake_minimum_required(VERSION 3.25)
foreach(name TOOL ARGS OUT EXPECTED)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
if(NOT EXISTS ${EXPECTED})
  message(FATAL_ERROR "${EXPECTED} is missing")
endif()
string(REPLACE "|" ";" args "${ARGS}")
get_filename_component(out_dir ${OUT} DIRECTORY)
file(REMOVE_RECURSE ${out_dir})
file(MAKE_DIRECTORY ${out_dir})
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TOOL} ended with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${EXPECTED} ${OUT}
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} is not what ${TOOL} writes (${OUT})")
endif()
