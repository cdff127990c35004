# Debian's hardening for the release and package builds: the flags that
# dpkg-buildflags gives for hardening=+all (stack protector, FORTIFY, format
# checks, RELRO, BIND_NOW), without its optimisation and debug flags, which
# the build type sets; the stack clash and control-flow protections, where
# this dpkg does not give them yet; and position-independent executables.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# The flags of `kind` (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list in `result`.
function(plt_debian_flags kind result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

plt_debian_flags(CPPFLAGS preprocessor_flags)
plt_debian_flags(CXXFLAGS compiler_flags)
plt_debian_flags(LDFLAGS linker_flags)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "PLT_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported} AND NOT flag IN_LIST compiler_flags)
    list(APPEND compiler_flags ${flag})
  endif()
endforeach()
add_compile_options(${preprocessor_flags} ${compiler_flags})
add_link_options(${linker_flags})

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
