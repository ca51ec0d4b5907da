# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the direction of the includes: a file includes headers of its own
# folder and of the folders below it only, app → screens → drill → toolkit →
# data and tools → data, and every include of ours names its folder. A rule
# may name a single header instead of a folder: the toolkit takes from data/
# only where the verb store hands it names, and knows nothing of the notation.
# Run as: cmake -DROOT=<source folder> -P include_direction.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# What each folder may include, itself first.
set(may_data data)
set(may_toolkit toolkit data/list_sink.h)
set(may_drill drill toolkit data)
set(may_screens screens drill toolkit data)
set(may_app app screens drill toolkit data)
set(may_tools tools data)

set(faults 0)
foreach(folder data toolkit drill screens app tools)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
       ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    file(RELATIVE_PATH shown ${ROOT} ${source})
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      if(header MATCHES "^([^/]+)/")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST may_${folder} AND NOT header IN_LIST may_${folder})
          message("${shown}: includes \"${header}\": ${folder}/ may include only ${may_${folder}}")
          math(EXPR faults "${faults} + 1")
        endif()
      elseif(NOT header MATCHES "\\.moc$")
        message("${shown}: includes \"${header}\": an include of ours names its folder")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the direction of the folders")
endif()
