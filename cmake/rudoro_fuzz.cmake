# SPDX-License-Identifier: MIT
# rudoro_fuzz_test(<name> SOURCE <file> [LIBRARIES <library>...] [SOURCES <file>...]
#                  SECONDS <n> MAX_LEN <bytes> [DICT <file>] [SEEDS <folder>])
#
# A libFuzzer program <name> from <file>, the sources of the libraries
# rudoro_<library>... and the files SOURCES names under src/ (a part of a
# library whose rest the fuzzer need not link, such as the curses terminal),
# compiled again with clang++ apart from the main build (the sanitizers and the
# fuzzing engine are clang's), and the test <name> that runs it for <n>
# seconds (or RUDORO_FUZZ_SECONDS when set, as scripts/fuzz.sh does) on a
# corpus of its own in the build tree and the seed folder beside <file>
# (SEEDS, default seeds/; only read). Skipped where clang++ is missing.
find_program(RUDORO_CLANGXX NAMES clang++ clang++-14)
file(GLOB_RECURSE RUDORO_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)

function(rudoro_fuzz_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;SECONDS;MAX_LEN;DICT;SEEDS"
                        "LIBRARIES;SOURCES")
  if(NOT RUDORO_CLANGXX)
    add_test(NAME ${name} COMMAND sh -c "echo 'clang++ not found: ${name} skipped'; exit 77")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
    return()
  endif()

  set(seconds ${arg_SECONDS})
  if(RUDORO_FUZZ_SECONDS)
    set(seconds ${RUDORO_FUZZ_SECONDS})
  endif()
  math(EXPR timeout "${seconds} + 120")
  set(checks ${PROJECT_SOURCE_DIR}/tests/support/fuzz_checks.h)
  set(sources ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SOURCE})
  set(includes -I${PROJECT_SOURCE_DIR}/tests/support)
  set(depends ${checks})
  if(arg_SOURCES)
    # Parts of libraries: their headers by the folder they sit in, and a
    # change to any header builds the fuzzer again.
    list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/)
    list(APPEND sources ${arg_SOURCES})
    list(APPEND includes -I${PROJECT_SOURCE_DIR}/src)
    list(APPEND depends ${RUDORO_HEADERS})
  endif()
  list(TRANSFORM arg_LIBRARIES PREPEND rudoro_)
  foreach(library IN LISTS arg_LIBRARIES)
    list(APPEND sources $<TARGET_PROPERTY:${library},SOURCES>)
    list(APPEND includes
         "-I$<JOIN:$<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
  endforeach()

  set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${fuzzer}
    COMMAND ${RUDORO_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined ${includes} ${sources} -o ${fuzzer}
    DEPENDS ${sources} ${arg_LIBRARIES} ${depends}
    COMMENT "Building ${name} with clang++"
    COMMAND_EXPAND_LISTS
    VERBATIM)
  add_custom_target(${name}_target ALL DEPENDS ${fuzzer})

  set(dict)
  if(arg_DICT)
    set(dict -dict=${CMAKE_CURRENT_SOURCE_DIR}/${arg_DICT})
  endif()
  set(seeds seeds)
  if(arg_SEEDS)
    set(seeds ${arg_SEEDS})
  endif()
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name}
    COMMAND ${fuzzer} -max_total_time=${seconds} -timeout=10 -rss_limit_mb=2048
            -max_len=${arg_MAX_LEN} -print_final_stats=1 ${dict}
            ${corpus} ${CMAKE_CURRENT_SOURCE_DIR}/${seeds})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} LABELS fuzz)
endfunction()
