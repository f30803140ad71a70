#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace tornelo {

class SceneObject;

enum class TextAlign { Left, Center, Right };

// A text label of the interface. The text may hold "<b>" and "</b>" to set
// passages in the bold face. It is drawn inside its object's rectangle,
// wrapped at word boundaries when `wrap` is on.
class Label {
public:
    explicit Label(SceneObject& owner) : owner_(owner) {}
    SceneObject& Owner() const { return owner_; }

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // Grows by one at every change of text or look, so a renderer knows when
    // to lay the label out again.
    unsigned Revision() const { return revision_; }

    Color Colour() const { return color_; }
    void SetColour(Color c);

    float fontSize = 64.0f;  // reference pixels
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    bool bold = false;  // the whole label in the bold face
    // A rim of `outline` colour around every letter, `outlineWidth` reference
    // pixels wide, with a drop shadow of the same colour below it: keeps the
    // text readable over any sky or picture. Width 0: none.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    // Other texts the label may come to show (a praise's words), in storage
    // that outlives it: a renderer may lay them out ahead at the sizes the
    // label is drawn at, so that none costs it work when first shown.
    std::span<const std::string_view> expectedTexts;

private:
    SceneObject& owner_;
    std::string text_;
    Color color_{1, 1, 1, 1};
    unsigned revision_ = 1;
};

}  // namespace tornelo
