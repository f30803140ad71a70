#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tornelo {

// The persistent key/value store: 32-bit integers and texts under text keys.
// Reads of a missing key (or of a key holding the other type) give 0 or the
// empty text. Values written during a frame are committed together once the
// frame ends (EndFrame()); Flush() commits at once and returns when they are
// durable.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual const std::string& GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Commits everything written so far and makes it durable.
    virtual void Flush() = 0;
    // Called by the frame loop once at the end of every frame: what the frame
    // wrote goes to be committed as one whole, without waiting for the disk.
    virtual void EndFrame() = 0;

    // Every stored entry in key order, for the QA dump. Exactly one of
    // `isText` true (text in `text`) or false (integer in `number`).
    struct Entry {
        std::string_view key;
        bool isText;
        int32_t number;
        std::string_view text;
    };
    virtual void ForEach(const std::function<void(const Entry&)>& visit) const = 0;
};

}  // namespace tornelo
