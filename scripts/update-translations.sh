#!/usr/bin/env bash
# Brings translations/quillet_<language>.ts up to date with the window's code,
# with the translatable lines of the desktop entry and the AppStream file, with
# the web app's own texts (web/index.html, data-tr-web), and with the terminal
# texts of quillet-cli and quillet-askpass (cli/, terminal/, askpass/; context
# "Terminal", looked up through gettext, terminal/translation.h):
# new texts come in unfinished, texts no longer used go. Then translate what
# Qt Linguist (or an editor) shows unfinished, and commit the .ts files.
# Needs lupdate (Debian: qt6-l10n-tools).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate-qt6 || command -v lupdate || true)
if [ -z "$lupdate" ] && [ -x /usr/lib/qt6/bin/lupdate ]; then lupdate=/usr/lib/qt6/bin/lupdate; fi
if [ -z "$lupdate" ]; then
  echo "update-translations.sh: lupdate not found (Debian: qt6-l10n-tools)" >&2
  exit 1
fi

# lupdate reads C++; the desktop files' English lines become marked strings of
# a scratch file, in the contexts the build looks them up in.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
quote() { sed -e 's/\\/\\\\/g' -e 's/"/\\"/g'; }
{
  sed -n -E 's/^(GenericName|Comment|Keywords)=(.*)$/\2/p' app/res/org.quillet.Quillet.desktop | quote |
    while IFS= read -r text; do
      case "$text" in
        *\;) printf '//: Search words, each ending with a semicolon.\n' ;;
      esac
      printf 'QT_TRANSLATE_NOOP("DesktopEntry", "%s");\n' "$text"
    done
  sed -n -E 's/^[[:space:]]*<summary>([^<]*)<\/summary>$/\1/p' app/res/org.quillet.Quillet.metainfo.xml |
    sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' | quote |
    while IFS= read -r text; do printf 'QT_TRANSLATE_NOOP("AppStream", "%s");\n' "$text"; done
  # The web app's own texts (its buttons); the rest of its texts are the window's.
  # ...and the messages of the web module's own (the pass phrase's length), and
  # the seed book's texts that web/quillet_codes.h names (a constant's string
  # may go on over several lines).
  { sed -n -E 's/.*data-tr-web="([^"]*)".*/\1/p' web/index.html
    sed -e ':a' -e 'N' -e '$!ba' -e 's/=\n[[:space:]]*"/= "/g' web/quillet_codes.h |
      sed -n -E 's/^inline constexpr char k[A-Za-z]+Message\[\] = "([^"]*)";$/\1/p'
    for name in $(grep -o 'kSeedBook[A-Za-z]*Message' web/quillet_codes.h | sort -u); do
      sed -e ':a' -e 'N' -e '$!ba' -e 's/=\n[[:space:]]*"/= "/g' -e 's/"\n[[:space:]]*"//g' book/seed_book_messages.h |
        sed -n -E "s/^inline constexpr char $name\\[\\] = \"(.*)\";\$/\\1/p" | sed 's/\\"/"/g'
    done
  } | sort -u | quote |
    while IFS= read -r text; do printf 'QT_TRANSLATE_NOOP("WebApp", "%s");\n' "$text"; done
  # The web app's seed book dialog: its markup's texts and those it fills in itself.
  { sed -n -E 's/.*data-tr-web="([^"]*)".*/\1/p' web/book.js
    sed -n -E "s/^  [A-Za-z]+: '(.*)',\$/\1/p" web/book_texts.js | sed "s/\\\\'/'/g"
  } | sort -u | quote |
    while IFS= read -r text; do printf 'QT_TRANSLATE_NOOP("WebSeedBook", "%s");\n' "$text"; done
} > "$scratch/desktop_files.cpp"

languages=(de fr es pt_BR ja)
ts=()
for language in "${languages[@]}"; do ts+=("translations/quillet_$language.ts"); done
# The terminal's texts are marked by calls of Tr("Context", "text"), which lupdate
# reads as QCoreApplication::translate, or by QT_TRANSLATE_NOOP for constants.
"$lupdate" -no-obsolete -locations none -source-language en -tr-function-alias translate+=Tr \
  app askpass platform cli terminal "$scratch/desktop_files.cpp" -ts "${ts[@]}"
