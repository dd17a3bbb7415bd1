# Build helpers shared by every library of the system and of the platform stand-in.

set(QEL_TIEGEN ${CMAKE_SOURCE_DIR}/tools/qel_tiegen.py)
set(QEL_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/resources)

# qel_generate_ties(<target> HEADERS <interface headers...> SEARCH <dirs...>)
# Writes, at build time, one tie header TIE_<Itf>.h per interface header, the
# table of each interface's operations (<target>_Operations.inc) and a header that
# includes every interface header (<target>_All.h). SEARCH lists the
# include folders of the libraries whose interfaces these derive from.
function(qel_generate_ties target)
  cmake_parse_arguments(ARG "" "" "HEADERS;SEARCH" ${ARGN})
  set(outdir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(outputs ${outdir}/${target}_Operations.inc ${outdir}/${target}_All.h)
  foreach(header ${ARG_HEADERS})
    get_filename_component(name ${header} NAME_WE)
    list(APPEND outputs ${outdir}/TIE_${name}.h)
  endforeach()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${QEL_TIEGEN} --out ${outdir} --table ${target}_Operations.inc
            --headers ${ARG_HEADERS} --search ${ARG_SEARCH}
    DEPENDS ${QEL_TIEGEN} ${ARG_HEADERS}
    COMMENT "Generating ties of ${target}"
    VERBATIM)
  add_custom_target(${target}_ties DEPENDS ${outputs})
  add_dependencies(${target} ${target}_ties)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${outdir}>)
endfunction()

# qel_add_test(<name> SOURCES <files...> LIBS <libraries...>)
function(qel_add_test name)
  if(NOT QEL_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  # Most of a test source's compile time went to the test framework's header and to
  # optimising test bodies: the header is compiled once per program, and the bodies
  # only as far as debugging keeps them readable (the libraries they test stay fully
  # optimised).
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-Og>)
  target_compile_definitions(${name} PRIVATE QEL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/../shared/data"
                                             QEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QEL_RESOURCE_PATH=${QEL_RESOURCE_DIR}")
endfunction()

# qel_add_fuzz_target(<name> SOURCES <files...> [LIBS <libraries...>]
#                     [SEEDS <folder> | WRITES_SEEDS])
# A libFuzzer target, defined once for both ways it is built. With QEL_FUZZ (clang, as
# the fuzz scripts configure it) it is linked with the fuzzer. In a test build it is
# linked with tools/qel_fuzz_replay.cpp and a test replays its seeds through it once:
# the files of SEEDS, or with WRITES_SEEDS those the target writes itself when run with
# QEL_FUZZ_SEEDS=<folder>. So the target cannot stop building unnoticed.
function(qel_add_fuzz_target name)
  cmake_parse_arguments(ARG "WRITES_SEEDS" "SEEDS" "SOURCES;LIBS" ${ARGN})
  if(QEL_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(QEL_BUILD_TESTS)
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tools/qel_fuzz_replay.cpp)
  else()
    return()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(QEL_FUZZ)
    return()
  endif()
  if(ARG_WRITES_SEEDS)
    # Beside the corpus the target may write what the seeds refer to (linked files).
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-replay)
    add_test(NAME ${name}.ReplaysItsSeeds
             COMMAND sh -c "rm -rf \"$1\" && QEL_FUZZ_SEEDS=\"$1/corpus\" \"$0\" && \"$0\" \"$1/corpus\""
                     $<TARGET_FILE:${name}> ${work})
  else()
    add_test(NAME ${name}.ReplaysItsSeeds COMMAND ${name} ${ARG_SEEDS})
  endif()
  set_tests_properties(${name}.ReplaysItsSeeds PROPERTIES
                       ENVIRONMENT "QEL_RESOURCE_PATH=${QEL_RESOURCE_DIR}")
endfunction()
