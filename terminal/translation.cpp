#include "terminal/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr char kTextDomain[] = "quillet";

bool g_translating = false;

/** LANGUAGE's first language is English (or C), which the window takes as "no catalogue". */
bool EnglishFirst()
{
    const char* languages = std::getenv("LANGUAGE");
    if (languages == nullptr) {
        return false;
    }
    std::string_view list(languages);
    // gettext skips empty entries.
    while (list.starts_with(':')) {
        list.remove_prefix(1);
    }
    const std::string_view first = list.substr(0, list.find(':'));
    const std::string_view language = first.substr(0, first.find_first_of("_.@"));
    return language == "en" || first == "C" || first == "POSIX";
}

}  // namespace

void StartTranslations()
{
    std::setlocale(LC_CTYPE, "");
    const char* messages = std::setlocale(LC_MESSAGES, "");
    // gettext itself ignores LANGUAGE in the C locale, and so English it is.
    if (messages == nullptr || std::string_view(messages) == "C" || EnglishFirst()) {
        return;
    }
    const char* folder = std::getenv("QUILLET_LOCALEDIR");
    if (folder == nullptr || folder[0] == '\0') {
        folder = QUILLET_LOCALEDIR;
    }
    g_translating = bindtextdomain(kTextDomain, folder) != nullptr;
}

const char* Tr(const char* context, const char* text)
{
    const std::string_view found = Tr(context, std::string_view(text));
    return found.data() == text ? text : found.data();
}

std::string_view Tr(const char* context, std::string_view text)
{
    if (!g_translating) {
        return text;
    }
    // lconvert writes a Qt context as the msgctxt "<context>|" (what follows the
    // bar is Qt's disambiguation, which no text of ours has), and gettext keys a
    // text with a context as "<msgctxt>\004<msgid>".
    std::string key(context);
    key += "|\004";
    key += text;
    const char* found = dgettext(kTextDomain, key.c_str());
    return found == key.c_str() ? text : std::string_view(found);
}

const char* TrSeedBook(const char* text)
{
    return Tr(kSeedBookContext, text);
}
