#pragma once
#include <optional>
#include <string>

#include "platform/IApplication.h"

namespace tornelo {

// The application on a desktop: the language from the locale, the date from
// the clock, unless the command line fixed them.
class SdlApplication : public IApplication {
public:
    SdlApplication(std::optional<std::string> languageOverride, std::optional<LocalDate> dateOverride);

    void Quit() override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    const std::string& SystemLanguage() const override { return language_; }
    LocalDate Today() const override;

    // "sk_SK.UTF-8" gives "Slovak", "cs_CZ" "Czech"; an unknown code "English".
    static std::string LanguageFromLocale(const std::string& locale);

private:
    std::string language_;
    std::optional<LocalDate> date_;
    bool quit_ = false;
};

}  // namespace tornelo
