#pragma once
#include <string>

namespace tornelo {

struct LocalDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// The application around the game: quitting, the device's language and the
// local date. Pause, resume and quit notifications reach the scene through
// the frame loop.
class IApplication {
public:
    virtual ~IApplication() = default;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    // The device's system language as an English name ("Slovak", "Czech",
    // "English", ...).
    virtual const std::string& SystemLanguage() const = 0;
    virtual LocalDate Today() const = 0;
};

}  // namespace tornelo
