/*
 * Turns locale variables into an English language name in two steps: CodeOf cuts a value down to
 * its lower-case language code, and a table maps that code to a name. SystemLanguage only reads
 * the environment, while LanguageFromEnvironment makes the choice from the values alone.
 */
#include <cstdlib>
#include <string>

#include "platform/device/device.h"

namespace plat {
namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

// Codes must be lower case here, because they are compared exactly with what CodeOf returns.
// Several codes may share one name, as "nb", "no" and "nn" do.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"no", "Norwegian"},
    {"nn", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// The language code of a locale value ("pt_BR.UTF-8@euro" → "pt"); empty for unset, "C" and "POSIX".
std::string CodeOf(std::string_view value) {
    size_t end = value.find_first_of("_.@-");
    // Without a separator `end` is npos and substr takes the whole value, so "de" stays "de".
    std::string code(value.substr(0, end));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (code.empty() || code == "c" || code == "posix") return {};
    return code;
}

}  // namespace

std::string LanguageFromEnvironment(std::string_view language, std::string_view lcAll,
                                    std::string_view lang) {
    // Only the first list entry counts: "pt_BR:en" gives "pt". If that entry is "C", the rest of
    // the list is passed over and LC_ALL is tried next.
    std::string code = CodeOf(language.substr(0, language.find(':')));
    if (code.empty()) code = CodeOf(lcAll);
    if (code.empty()) code = CodeOf(lang);
    if (code.empty()) return "English";
    for (const auto& l : kLanguages)
        if (code == l.code) return l.name;
    // A code that is set but not listed ends the search: "xx" in LANGUAGE gives "Unknown" even
    // when LANG is "de_DE".
    return "Unknown";
}

std::string SystemLanguage() {
    auto get = [](const char* name) {
        const char* v = std::getenv(name);
        // A string_view must not be built from a null pointer, so an unset variable becomes empty
        // text.
        return std::string_view(v ? v : "");
    };
    return LanguageFromEnvironment(get("LANGUAGE"), get("LC_ALL"), get("LANG"));
}

}  // namespace plat
