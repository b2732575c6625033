# SPDX-License-Identifier: GPL-3.0-or-later
# Every folder of the program builds one library from its own sources, named
# after the folder; includes name their folder from the project's root
# ("games/framework/gamebase.h"), so the one include folder is the root.
add_library(tressalo_includes INTERFACE)
target_include_directories(tressalo_includes INTERFACE ${PROJECT_SOURCE_DIR})

# tressalo_folder_library(NAME [QT] [EXCLUDE file...] [PUBLIC lib...] [PRIVATE lib...])
# QT: the folder holds Qt objects (moc runs over it).  EXCLUDE: sources of the
# folder that are not part of its library (a program's main).
function(tressalo_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "EXCLUDE;PUBLIC;PRIVATE")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  if(arg_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_link_libraries(${name} PUBLIC tressalo_includes ${arg_PUBLIC}
                                PRIVATE tressalo_warnings ${arg_PRIVATE})
endfunction()
