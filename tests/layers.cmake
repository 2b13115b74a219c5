# The layers: the table in docs/HACKING.md, the rooms' libraries and every #include agree.
#
#   cmake -DSOURCE_DIR=... -DROOMS_DIR=<build>/rooms -DROOMS="app;paper;..." -DCXX=...
#         -DPROBE_DIR=<an empty folder of its own> -P layers.cmake
#
# ROOMS is the build's list of rooms, top first. ROOMS_DIR holds what the build wrote of each
# room: link_graph.txt (its libraries) and <room>.includes (its include path, one folder a
# line). The compiler's probes are written in PROBE_DIR, where nothing else is to be found. For each room the script checks that
#   - the table has a row for it, in the same order;
#   - it links exactly the rooms its row's "May include" names (a row that says only Qt Core
#     links no Qt module but Qt6::Core);
#   - its include path shows exactly its own folder and those rooms' folders, and the compiler,
#     given that path, cannot find a header of any other room;
#   - none of its files includes another room's header that its row does not name, or reaches
#     out of its folder with "../".

set(failures 0)
macro(fail message)
    message(SEND_ERROR "${message}")
    math(EXPR failures "${failures} + 1")
endmacro()

# The table's rows: `| \`room/\` | what it holds | may include |`.
# Read whole and cut at the line ends by hand: a line's ";" and brackets would cut it up.
file(READ ${SOURCE_DIR}/docs/HACKING.md hacking)
string(REGEX REPLACE "[][;\\]" "," hacking "${hacking}")
string(REPLACE "\n" ";" hacking "${hacking}")
set(table_rooms)
foreach(line IN LISTS hacking)
    if(line MATCHES "^\\| `([a-z]+)/` \\|.*\\| ([^|]*) \\|$")
        set(room ${CMAKE_MATCH_1})
        set(cell "${CMAKE_MATCH_2}")
        list(APPEND table_rooms ${room})
        string(REGEX MATCHALL "`[a-z]+/`" named "${cell}")
        list(TRANSFORM named REPLACE "`([a-z]+)/`" "\\1")
        if(cell MATCHES "every room below")
            set(may_include_${room} below)
        else()
            set(may_include_${room} ${named})
        endif()
        set(core_only_${room} FALSE)
        if(cell MATCHES "Qt Core")
            set(core_only_${room} TRUE)
        endif()
    endif()
endforeach()
if(NOT "${table_rooms}" STREQUAL "${ROOMS}")
    fail("The table's rooms (${table_rooms}) are not the build's rooms in their order (${ROOMS})")
endif()
# "every room below" is every row after this one.
set(rows_below ${ROOMS})
foreach(room IN LISTS ROOMS)
    list(REMOVE_AT rows_below 0)
    if("${may_include_${room}}" STREQUAL "below")
        set(may_include_${room} ${rows_below})
    endif()
endforeach()

file(STRINGS ${ROOMS_DIR}/link_graph.txt graph)
foreach(line IN LISTS graph)
    if(line MATCHES "^([a-z]+): (.*)$")
        set(links_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
        separate_arguments(links_${CMAKE_MATCH_1})
    endif()
endforeach()

file(REMOVE_RECURSE ${PROBE_DIR})
file(MAKE_DIRECTORY ${PROBE_DIR})
set(probe ${PROBE_DIR}/probe.cpp)
foreach(room IN LISTS ROOMS)
    set(allowed ${may_include_${room}})
    list(SORT allowed)

    # The link graph.
    set(linked)
    set(qt_modules)
    foreach(link IN LISTS links_${room})
        if(link MATCHES "^amberlin_([a-z]+)$")
            list(APPEND linked ${CMAKE_MATCH_1})
        elseif(link MATCHES "^Qt6::")
            list(APPEND qt_modules ${link})
        endif()
    endforeach()
    list(SORT linked)
    if(NOT "${linked}" STREQUAL "${allowed}")
        fail("${room} links the rooms (${linked}); its row names (${allowed})")
    endif()
    if(core_only_${room} AND NOT "${qt_modules}" STREQUAL "Qt6::Core")
        fail("${room} may use Qt Core only, and links ${qt_modules}")
    endif()

    # What its include path shows.
    file(STRINGS ${ROOMS_DIR}/${room}.includes include_path)
    set(visible)
    foreach(folder IN LISTS include_path)
        foreach(other IN LISTS ROOMS)
            if(IS_DIRECTORY ${folder}/${other})
                list(APPEND visible ${other})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(REMOVE_ITEM visible ${room})
    list(SORT visible)
    if(NOT "${visible}" STREQUAL "${allowed}")
        fail("${room}'s include path shows the rooms (${visible}); its row names (${allowed})")
    endif()

    # The compiler with that path: a header of its own is found, one of a room it may not
    # include is not.
    set(flags -std=c++20 -fPIC -E -o /dev/null)
    foreach(folder IN LISTS include_path)
        list(APPEND flags -I${folder})
    endforeach()
    foreach(other IN LISTS ROOMS)
        file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${other}/*.h)
        list(SORT headers)
        list(GET headers 0 header)
        list(FIND allowed ${other} found)
        if(other STREQUAL room)
            file(WRITE ${probe} "#include \"${header}\"\n")
            execute_process(COMMAND ${CXX} ${flags} ${probe}
                            RESULT_VARIABLE status ERROR_VARIABLE error)
            if(NOT status EQUAL 0)
                fail("${room} cannot include its own ${header}:\n${error}")
            endif()
        elseif(found EQUAL -1)
            file(WRITE ${probe} "#include \"${header}\"\n")
            execute_process(COMMAND ${CXX} ${flags} ${probe}
                            RESULT_VARIABLE status ERROR_VARIABLE error)
            if(status EQUAL 0 OR NOT error MATCHES "No such file")
                fail("${room} may not include ${header}, and the compiler finds it")
            endif()
        endif()
    endforeach()

    # Every #include in its files.
    file(GLOB files ${SOURCE_DIR}/${room}/*.h ${SOURCE_DIR}/${room}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(include IN LISTS includes)
            if(include MATCHES "[\"<]\\.\\./")
                fail("${file}: ${include} reaches out of its folder")
            elseif(include MATCHES "[\"<]([a-z]+)/")
                set(other ${CMAKE_MATCH_1})
                list(FIND ROOMS ${other} is_room)
                list(FIND allowed ${other} found)
                if(NOT is_room EQUAL -1 AND NOT other STREQUAL room AND found EQUAL -1)
                    fail("${file}: ${include}: ${room}/ may not include ${other}/")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} disagreements between the table, the build and the sources")
endif()
list(LENGTH ROOMS count)
message(STATUS "The ${count} rooms, their libraries, include paths and #includes agree with the table")
