# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the direction of the includes: a file includes headers of its own
# folder and of the folders below it only, app → screens → drill → toolkit →
# data, and within tools/ room by room, cli → formats → io, cli → verbiste →
# io → words → data, and the teacher's window (teacher/) above the tool's
# rooms; every include of ours names its folder. A rule may name a single
# header instead of a folder: the toolkit takes from data/ only where the
# verb store hands it names and for the program's words (its captions), and
# knows nothing of the notation.
# It also holds ARCHITECTURE.md's table of folders to what each one builds.
# Run as: cmake -DROOT=<source folder> -P include_direction.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

# What each folder may include, itself first.
set(may_data data)
set(may_toolkit toolkit data/list_sink.h data/program_words.h)
set(may_drill drill toolkit data)
set(may_screens screens drill toolkit data)
set(may_app app screens drill toolkit data)
# The lesson launcher runs the drill as a program; of ours it takes the words.
set(may_lesson lesson data)
# The tool's rooms: each a folder of tools/, named with it.
set(may_tools/words tools/words data)
set(may_tools/io tools/io tools/words data)
set(may_tools/verbiste tools/verbiste tools/io tools/words data)
set(may_tools/formats tools/formats tools/io tools/words data)
set(may_tools/cli tools/cli tools/formats tools/verbiste tools/io tools/words data)
set(tool_rooms words io verbiste formats cli)
# The teacher's window sits above the tool's rooms; nothing includes it.
set(may_teacher teacher tools/cli tools/formats tools/verbiste tools/io tools/words data)

set(faults 0)
foreach(folder data toolkit drill screens app lesson tools teacher)
  file(GLOB_RECURSE sources LIST_DIRECTORIES false
       ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    file(RELATIVE_PATH shown ${ROOT} ${source})
    set(room ${folder})
    if(folder STREQUAL "tools")
      # A source of the tool lives in one of its rooms, which rules its includes.
      string(REGEX MATCH "^tools/[^/]+/" room "${shown}")
      string(REGEX REPLACE "^tools/([^/]+)/$" "\\1" name "${room}")
      if(room AND name IN_LIST tool_rooms)
        set(room tools/${name})
      else()
        message("${shown}: outside the rooms of tools/ (${tool_rooms})")
        math(EXPR faults "${faults} + 1")
        continue()
      endif()
    endif()
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      set(target)
      if(header MATCHES "^(tools/[^/]+)/")
        set(target ${CMAKE_MATCH_1})
      elseif(header MATCHES "^([^/]+)/")
        set(target ${CMAKE_MATCH_1})
      endif()
      if(target)
        if(NOT target IN_LIST may_${room} AND NOT header IN_LIST may_${room})
          message("${shown}: includes \"${header}\": ${room}/ may include only ${may_${room}}")
          math(EXPR faults "${faults} + 1")
        endif()
      elseif(NOT header MATCHES "\\.moc$")
        message("${shown}: includes \"${header}\": an include of ours names its folder")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# ARCHITECTURE.md's table of folders says what each builds (its "built as"
# column): every folder above has a row, and each row with a CMakeLists.txt
# names exactly the libraries and programs that file makes. tests/ builds a
# program a test.
set(layout ${ROOT}/ARCHITECTURE.md)
if(EXISTS ${layout})
  # Read whole: a row's semicolons would split it as a CMake list.
  file(READ ${layout} text)
  string(REPLACE ";" "," text "${text}")
  string(REGEX MATCHALL "\n\\| `[a-z]+/` \\|[^\n]*" rows "${text}")
  set(described)
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^\n\\| `([a-z]+)/` \\| ([^|]*) \\|" cells "${row}")
    set(folder ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "`[^`]+`" said "${CMAKE_MATCH_2}")
    string(REPLACE "`" "" said "${said}")
    list(APPEND described ${folder})
    if(folder STREQUAL "tests" OR NOT EXISTS ${ROOT}/${folder}/CMakeLists.txt)
      continue()
    endif()
    file(STRINGS ${ROOT}/${folder}/CMakeLists.txt made
         REGEX "^[ \t]*(qt_add_executable|add_executable|qt_add_library|add_library)\\([ \t]*[A-Za-z]")
    list(TRANSFORM made REPLACE "^[ \t]*[a-z_]+\\([ \t]*([A-Za-z0-9_.-]+).*" "\\1")
    list(REMOVE_DUPLICATES made)
    list(SORT made)
    list(SORT said)
    if(NOT made STREQUAL said)
      string(REPLACE ";" ", " made "${made}")
      string(REPLACE ";" ", " said "${said}")
      message("ARCHITECTURE.md: ${folder}/ is built as ${made}, not as it says (${said})")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
  foreach(folder data toolkit drill screens app lesson tools teacher)
    if(EXISTS ${ROOT}/${folder} AND NOT folder IN_LIST described)
      message("ARCHITECTURE.md: ${folder}/ has no row in the table of folders")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endif()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} fault(s) against the direction of the folders or their table")
endif()
