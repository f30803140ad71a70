/*
 * Settles the language once, at construction, and answers the date on request. A language given by
 * the caller wins, then the first usable locale variable, then SDL's preferred locales, and
 * English when none of these gives anything. Locale strings pass through one table lookup that
 * turns a two-letter code into a language name. A fixed date is returned as given, otherwise the
 * clock is read on each call.
 */
#include "platform/sdl/SdlApplication.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

namespace tornelo {

namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"be", "Belarusian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"}, {"en", "English"},
    {"es", "Spanish"}, {"et", "Estonian"}, {"eu", "Basque"}, {"fa", "Persian"}, {"fi", "Finnish"},
    {"fo", "Faroese"}, {"fr", "French"}, {"he", "Hebrew"}, {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"lt", "Lithuanian"},
    {"lv", "Latvian"}, {"nb", "Norwegian"}, {"nl", "Dutch"}, {"nn", "Norwegian"}, {"no", "Norwegian"},
    {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sh", "SerboCroatian"},
    {"sk", "Slovak"}, {"sl", "Slovenian"}, {"sr", "SerboCroatian"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

// Only the leading letters count, lowercased: "pt-BR" stops at the dash, leaving "pt", so
// "Portuguese". The whole code must match, so "fil" is not taken for "fi".
std::string SdlApplication::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // The cast matters: a negative char passed to isalpha or tolower is undefined behaviour.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LanguageName& l : kLanguages)
        if (code == l.code) return l.name;
    return "English";
}

SdlApplication::SdlApplication(std::optional<std::string> languageOverride, std::optional<LocalDate> dateOverride)
    : date_(dateOverride) {
    if (languageOverride) {
        language_ = *languageOverride;
        return;
    }
    // Order follows POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. "C" and
    // "POSIX" name no language, so the search goes on.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
            language_ = LanguageFromLocale(v);
            return;
        }
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so the first may already be the
        // end.
        if (locales[0].language) language_ = LanguageFromLocale(locales[0].language);
        SDL_free(locales);
    }
    if (language_.empty()) language_ = "English";
}

LocalDate SdlApplication::Today() const {
    if (date_) return *date_;
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace tornelo
