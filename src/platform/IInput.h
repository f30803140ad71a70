#pragma once

namespace tornelo {

// What the player pressed in this frame, apart from taps (taps press buttons
// through the scene's hit test).
class IInput {
public:
    virtual ~IInput() = default;
    // The back key (Escape, the Android back key) went down in this frame.
    virtual bool BackKeyDown() const = 0;
};

}  // namespace tornelo
