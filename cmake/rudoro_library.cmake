# SPDX-License-Identifier: MIT
# rudoro_library(<name> FOLDER <folder> SOURCES <file>... HEADERS <file>...
#                [PUBLIC <library>...] [PRIVATE <library>...])
#
# A static library rudoro_<name> built from src/<folder>/. Its headers are
# reachable as "<folder>/<header>" only through an include directory of its
# own, build/include/<name>/, that holds a link to each header named here. A
# library therefore sees exactly the headers of the libraries it links, and an
# include of any other layer fails to compile.
function(rudoro_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "SOURCES;HEADERS;PUBLIC;PRIVATE")
  set(folder_dir ${PROJECT_SOURCE_DIR}/src/${arg_FOLDER})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_dir})
  file(MAKE_DIRECTORY ${include_dir}/${arg_FOLDER})
  foreach(header IN LISTS arg_HEADERS)
    file(CREATE_LINK ${folder_dir}/${header} ${include_dir}/${arg_FOLDER}/${header} SYMBOLIC)
  endforeach()

  list(TRANSFORM arg_SOURCES PREPEND ${folder_dir}/)
  add_library(rudoro_${name} STATIC ${arg_SOURCES})
  target_include_directories(rudoro_${name} PUBLIC ${include_dir})
  list(TRANSFORM arg_PUBLIC PREPEND rudoro_)
  list(TRANSFORM arg_PRIVATE PREPEND rudoro_)
  target_link_libraries(rudoro_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
