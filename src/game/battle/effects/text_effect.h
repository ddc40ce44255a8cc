#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "game/core/effect.h"

namespace ember {

// A short text that floats away from a widget of the interface.
class TextEffect final : public AnimationEffect {
public:
    // The colour of an amount that was gained.
    static constexpr Color kGainColor{1, 0.92156863f, 0.015686275f};

    static void Show(std::string text, Color color, Object& parent);

private:
    Field<Text> txt_text{this, "txt_text"};
};

}  // namespace ember
