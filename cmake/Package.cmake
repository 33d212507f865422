# `cpack -G DEB` in a build folder makes quillet_<version>_<arch>.deb from what
# `cmake --install` puts under /usr. The top-level CMakeLists includes this before
# any install rule and include(CPack) after the last.

set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four numbers
set(CPACK_PACKAGE_VENDOR "The Quillet developers")
set(CPACK_PACKAGE_CONTACT "Quillet developers <quillet@example.org>"
    CACHE STRING "Maintainer of the package, as the changelog names it")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-time-password calculator of the S/Key kind (RFC 2289)")
set(CPACK_PACKAGE_DESCRIPTION "\
Quillet answers the challenges of one-time-password servers in the manner of
S/Key (RFC 2289). Given the challenge a server prints, such as
otp-md5 99 ke1234, and the secret pass phrase, it computes the six-word
response and offers the challenge of the next login. It computes otp-md4,
otp-md5, otp-sha1 and otp-rmd160.

The package holds a small Qt window, quillet, a command-line calculator,
quillet-cli, for terminals and scripts, and quillet-askpass, which answers the
challenge of an ssh login itself when ssh runs it as SSH_ASKPASS. The pass
phrase is never stored, and
every working copy of it is overwritten as soon as it has been used.")
# quillet-cli and quillet-askpass find their catalogues in the absolute folder
# they were built for (CMAKE_INSTALL_FULL_LOCALEDIR), so a package is made from
# a build for this prefix, the default one (CMakeLists.txt); the package check
# refuses another.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the installed binaries, so it names the Qt 6, libqrencode
# (libqrencode4, the seed book's QR codes) and C++ runtimes and libc, and
# nothing that only the tests and benchmarks link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, text-field menus) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Folders the staged install creates get Debian's modes, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Two builds of one commit give the same package, bit for bit, wherever and
# whenever they run and under any umask. The build side: no file times in the
# programs (rcc's format 1, gzip -n) and no build folders (-ffile-prefix-map,
# in Quillet.cmake). The packing side: these two scripts.
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake.in ${PROJECT_BINARY_DIR}/CPackPackageTime.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackPackageTime.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebMemberModes.cmake)
