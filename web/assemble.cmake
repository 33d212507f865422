# Assembles the static site:
#   cmake -DSOURCE=<web/> -DWASM=<quillet.wasm> [-DBOOK_WASM=<quillet_book.wasm>] -DTRANSLATIONS=<translations.js>
#         [-DCODES=<quillet_codes.js>] [-DQR=<folder of qrcode.js, jsQR.js>] -DOUT=<dist/> -P assemble.cmake
#
# The two generated modules lie side by side in the build; CODES defaults to the
# one beside TRANSLATIONS, and QR to the folder qr/ beside it, as the seed book
# dialog's catalogue, book_translations.js, is; BOOK_WASM, the
# seed book dialog's module, to the one beside WASM.
#
# The seed book's dialog and the QR libraries are not part of the first visit:
# the page loads them when they are used, and the service worker keeps them for
# offline use once the rest is installed (its list kLater).
#
# Every file but index.html, sw.js and the manifest gets the first hex digits of
# its SHA-256 in its name, and the files that name it are rewritten to match, in
# an order where each file is named only after it has its final name. The
# service worker gets the list of files and an id of the whole build. Nothing
# here depends on the time or the folder, so the same source gives the same site.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED CODES)
  get_filename_component(generated "${TRANSLATIONS}" DIRECTORY)
  set(CODES "${generated}/quillet_codes.js")
endif()
if(NOT DEFINED BOOK_WASM)
  get_filename_component(built "${WASM}" DIRECTORY)
  set(BOOK_WASM "${built}/quillet_book.wasm")
endif()
if(NOT DEFINED QR)
  get_filename_component(generated "${TRANSLATIONS}" DIRECTORY)
  set(QR "${generated}/qr")
endif()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/icons")

set(renames "")   # old;new;old;new...
set(files "")

function(rewrite text_var)
  set(text "${${text_var}}")
  list(LENGTH renames n)
  if(n GREATER 0)
    math(EXPR last "${n} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET renames ${i} old)
      list(GET renames ${j} new)
      foreach(quote "\"" "'")
        string(REPLACE "${quote}${old}${quote}" "${quote}${new}${quote}" text "${text}")
        string(REPLACE "${quote}./${old}${quote}" "${quote}./${new}${quote}" text "${text}")
      endforeach()
    endforeach()
  endif()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# place(<path in site> <source file> <text?>) : writes the file, hashed or not.
macro(place name source is_text hashed)
  if(${is_text})
    file(READ "${source}" content)
    rewrite(content)
    file(WRITE "${OUT}/.tmp" "${content}")
  else()
    file(COPY_FILE "${source}" "${OUT}/.tmp")
  endif()
  set(final "${name}")
  if(${hashed})
    file(SHA256 "${OUT}/.tmp" digest)
    string(SUBSTRING "${digest}" 0 12 short)
    string(REGEX REPLACE "^(.*)\\.([^./]+)$" "\\1.${short}.\\2" final "${name}")
    list(APPEND renames "${name}" "${final}")
  endif()
  file(RENAME "${OUT}/.tmp" "${OUT}/${final}")
  list(APPEND files "${final}")
endmacro()

place(icons/icon-192.png "${SOURCE}/icons/icon-192.png" FALSE TRUE)
place(icons/icon-512-maskable.png "${SOURCE}/icons/icon-512-maskable.png" FALSE TRUE)
place(quillet.wasm "${WASM}" FALSE TRUE)
place(quillet_codes.js "${CODES}" TRUE TRUE)
place(quillet.js "${SOURCE}/quillet.js" TRUE TRUE)
place(worker.js "${SOURCE}/worker.js" TRUE TRUE)
place(translations.js "${TRANSLATIONS}" TRUE TRUE)
set(first_visit "${files}")
place(qrcode.js "${QR}/qrcode.js" TRUE TRUE)
place(jsQR.js "${QR}/jsQR.js" TRUE TRUE)
place(scan_worker.js "${SOURCE}/scan_worker.js" TRUE TRUE)
place(quillet_book.wasm "${BOOK_WASM}" FALSE TRUE)
place(book_worker.js "${SOURCE}/book_worker.js" TRUE TRUE)
place(book_texts.js "${SOURCE}/book_texts.js" TRUE TRUE)
get_filename_component(generated "${TRANSLATIONS}" DIRECTORY)
place(book_translations.js "${generated}/book_translations.js" TRUE TRUE)
place(book.js "${SOURCE}/book.js" TRUE TRUE)
# jsQR's licence goes with it, as the licence asks; no page loads it.
file(COPY_FILE "${QR}/jsQR.LICENSE.txt" "${OUT}/jsQR.LICENSE.txt")
list(LENGTH first_visit first_count)
list(SUBLIST files ${first_count} -1 later)
set(files "${first_visit}")
place(app.js "${SOURCE}/app.js" TRUE TRUE)
place(style.css "${SOURCE}/style.css" TRUE TRUE)
place(manifest.webmanifest "${SOURCE}/manifest.webmanifest" TRUE FALSE)
place(index.html "${SOURCE}/index.html" TRUE FALSE)

# The build's id: every file's name and content.
set(all "")
foreach(f IN LISTS files later)
  file(SHA256 "${OUT}/${f}" digest)
  string(APPEND all "${f} ${digest}\n")
endforeach()
string(SHA256 build "${all}")
string(SUBSTRING "${build}" 0 16 build)

set(QUILLET_BUILD "${build}")
set(listed "\n  './',")
foreach(f IN LISTS files)
  string(APPEND listed "\n  './${f}',")
endforeach()
set(QUILLET_FILES "[${listed}\n]")
set(listed "")
foreach(f IN LISTS later)
  string(APPEND listed "\n  './${f}',")
endforeach()
set(QUILLET_LATER "[${listed}\n]")
configure_file("${SOURCE}/sw.js" "${OUT}/sw.js" @ONLY)
