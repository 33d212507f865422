# Run by cpack on each .deb it made (CPACK_POST_BUILD_SCRIPTS). CPack gives the
# archive's three members (debian-binary, control.tar.*, data.tar.*) the modes
# of its scratch files, which follow the umask; they become 0644 as dpkg-deb
# writes them, so the package is the same under any umask. The ar headers are
# fixed-width text: the mode is 8 bytes at 40, the size 10 bytes at 48.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${deb}" total)
  file(READ "${deb}" magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb} is no ar archive")
  endif()
  set(header 8)
  while(header LESS total)
    file(READ "${deb}" fields OFFSET ${header} LIMIT 60)
    string(SUBSTRING "${fields}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode "${header} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=\"$2\" count=8 conv=notrunc status=none" sh "${deb}" ${mode}
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "cannot set the member modes of ${deb}")
    endif()
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
