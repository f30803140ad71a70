#pragma once
#include <string>
#include <vector>

#include "platform/IUrlOpener.h"

namespace tornelo {

// Hands http and https addresses to the system with SDL_OpenURL (never
// through a shell). Headless runs record the addresses without opening them.
// Every address handed on is kept for the QA dump until drained.
class SystemUrlOpener : public IUrlOpener {
public:
    explicit SystemUrlOpener(bool reallyOpen) : reallyOpen_(reallyOpen) {}
    bool Open(std::string_view url) override;

    template <typename F>
    void DrainOpened(F&& visit) {
        for (const std::string& u : opened_) visit(u);
        opened_.clear();
    }

private:
    bool reallyOpen_;
    std::vector<std::string> opened_;
};

}  // namespace tornelo
