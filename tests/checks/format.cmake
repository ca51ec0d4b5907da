# SPDX-License-Identifier: GPL-2.0-or-later
# Checks that every C++ file of ours is laid out as .clang-format says; the
# report lists each place that differs. Fix with: clang-format -i FILE...
# Run as: cmake -DROOT=<source folder> -DCLANG_FORMAT=<program> -P format.cmake
cmake_minimum_required(VERSION 3.25)
set(sources)
foreach(folder app bench data desktop drill fuzz screens tests toolkit tools)
  file(GLOB_RECURSE found LIST_DIRECTORIES false ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "These files differ from .clang-format (see above)")
endif()
