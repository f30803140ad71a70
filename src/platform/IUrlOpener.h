#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tornelo {

// Hands a web address to the system (the browser or the app for it). Only
// http and https addresses are handed on.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // False when the address was refused.
    virtual bool Open(std::string_view url) = 0;
};

// True for a well-formed http or https address without spaces or control
// characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace tornelo
