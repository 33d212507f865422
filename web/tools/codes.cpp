// Writes the JavaScript module of the web boundary's result codes, fields and
// values, and of the seed book's texts, from the C++ lists themselves: built for
// node by the web build and run there.
//
// node quillet_codes_generator.js <quillet_codes.js>

#include "web/quillet_codes.h"

#include <cstdio>

namespace {

/** `text` as a JavaScript string literal. */
void WriteString(std::FILE* out, const char* text)
{
    std::fputc('"', out);
    for (; *text != '\0'; ++text) {
        if (*text == '"' || *text == '\\')
            std::fputc('\\', out);
        std::fputc(*text, out);
    }
    std::fputc('"', out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: quillet_codes_generator <quillet_codes.js>\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs("// Generated from web/quillet_codes.h by web/tools/codes.cpp.\n\n", out);
    std::fputs("/** The web boundary's result codes. */\nexport const Code = Object.freeze({\n", out);
#define QUILLET_WRITE(name, value, ...) std::fprintf(out, "  %s: %d,\n", #name, value);
    QUILLET_RESULT_CODES(QUILLET_WRITE)
    std::fputs("});\n\n/** The texts a calculation handle holds. */\nexport const Field = Object.freeze({\n", out);
    QUILLET_RESULT_FIELDS(QUILLET_WRITE)
    std::fputs(
        "});\n\n/** The numbers a calculation handle holds about its seed book. */\nexport const Value = "
        "Object.freeze({\n",
        out);
    QUILLET_RESULT_VALUES(QUILLET_WRITE)
    std::fputs("});\n\n/** What one change of an import does. */\nexport const ChangeKind = Object.freeze({\n", out);
    QUILLET_CHANGE_KINDS(QUILLET_WRITE)
#undef QUILLET_WRITE
    std::fputs(
        "});\n\n/** The seed book's texts in English, for the page to translate and fill in. */\n"
        "export const BookText = Object.freeze({\n",
        out);
#define QUILLET_WRITE(name, message)                                                                                   \
    std::fputs("  " #name ": ", out);                                                                                  \
    WriteString(out, message);                                                                                         \
    std::fputs(",\n", out);
    QUILLET_BOOK_TEXTS(QUILLET_WRITE)
#undef QUILLET_WRITE
    std::fputs("});\n", out);
    return std::fclose(out) == 0 ? 0 : 1;
}
