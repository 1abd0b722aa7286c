# zerbin_module(NAME DIR [EXCLUDE SUBDIR...] DEPS ...): a static library of every .cpp under
# DIR except those under the EXCLUDE folders (modules of their own). Its DEPS are the modules it
# includes (docs/ARCHITECTURE.md gives the order they obey; scripts/check-includes compares
# these lists with the includes) and the outside libraries it calls.
# Folders without sources yet become interface libraries so the dependency chain holds.
function(zerbin_module name dir)
  cmake_parse_arguments(M "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(sub ${M_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${sub}/")
  endforeach()
  set(deps "")
  foreach(d ${M_DEPS})
    if(TARGET zerbin_${d})
      list(APPEND deps zerbin_${d})
    else()
      list(APPEND deps ${d})
    endif()
  endforeach()
  if(sources)
    add_library(zerbin_${name} STATIC ${sources})
    target_include_directories(zerbin_${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(zerbin_${name} PUBLIC ${deps})
  else()
    add_library(zerbin_${name} INTERFACE)
    target_include_directories(zerbin_${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(zerbin_${name} INTERFACE ${deps})
  endif()
endfunction()

# zerbin_test(NAME DIR LIBS ...): one GoogleTest executable of every .cpp under tests/DIR.
function(zerbin_test name dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${T_LIBS} zerbin_testsupport GTest::gtest GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE ZERBIN_CONTENT_DIR="${ZERBIN_CONTENT_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZERBIN_STORAGE_KEY=test-pass-phrase-0123456")
endfunction()

# Links the given modules into `target` with every object file kept (components register
# themselves by name from their own files, which nothing else references).
function(zerbin_link_whole target)
  set(archives "")
  foreach(m ${ARGN})
    get_target_property(type zerbin_${m} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives "$<TARGET_FILE:zerbin_${m}>")
    endif()
    target_link_libraries(${target} INTERFACE zerbin_${m})
  endforeach()
  if(archives)
    target_link_options(${target} INTERFACE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
endfunction()
