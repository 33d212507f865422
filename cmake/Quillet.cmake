# Shared build rules: the warnings of our own code, hardening, one call per test.

# The program holds a pass phrase, so its binaries get what Debian's
# dpkg-buildflags gives with hardening=+all. A distribution that passes its own
# flags turns this off; the sanitizer and fuzz presets do too, since the
# sanitizers bring checks of their own and _FORTIFY_SOURCE hides calls from them.
if(QUILLET_HARDENING)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # Our libraries only ever link statically into our own programs, where no
  # symbol can be interposed; -fPIC would otherwise keep calls between their
  # functions from inlining, which costs the SHA-1 chain about a tenth.
  add_compile_options(-fno-semantic-interposition)
  # glibc's checks need the optimiser. -U first: some compilers predefine another level.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Nothing built may name the folders it was built in (__FILE__, debug
# information), so two builds of one commit in two places give the same bytes.
# The build folder comes last: GCC takes the last map that matches, and the
# build folder is often inside the source folder.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

# Warnings only warn here: a compiler newer than ours may find something new, and
# that must not stop someone building a release. The presets (and so CI) make them
# errors through CMAKE_COMPILE_WARNING_AS_ERROR.
function(quillet_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
endfunction()

# quillet_gzip(target FILES file ...) : `gzip -9n` copies, <name>.gz in the current
# binary folder, made by `target` in every build. Debian installs manual pages and
# changelogs compressed; -n leaves out the name and time, so packages are reproducible.
function(quillet_gzip target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  find_program(QUILLET_GZIP gzip REQUIRED)
  set(outputs "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(name "${file}" NAME)
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    add_custom_command(OUTPUT "${copy}.gz"
      COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${copy}"
      COMMAND "${QUILLET_GZIP}" -9nf "${copy}"
      DEPENDS "${file}"
      VERBATIM)
    list(APPEND outputs "${copy}.gz")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# quillet_library(name SOURCES ... [DEPS ...]) : a static library of one folder.
function(quillet_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quillet_warnings(${name})
endfunction()

# quillet_gtest(name SOURCES ... [DEPS ...]) : a GoogleTest executable, registered with CTest.
function(quillet_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUILLET_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  quillet_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# quillet_qtest(name SOURCES ... [DEPS ...]) : a Qt Test executable, run by CTest on the offscreen platform.
function(quillet_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
  quillet_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
