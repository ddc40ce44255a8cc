#pragma once

#include <optional>
#include <string>

#include "engine/canvas/layout.h"
#include "engine/render/drawable.h"
#include "engine/render/text/text_layout.h"

namespace ember {

// A text in its rectangle. It shrinks rather than spill, and is laid out only when it has changed. It also
// works in the world, on an object that is scaled down.
class Text : public Drawable, public LayoutContent {
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    // As the player reads it: without tags.
    std::string PlainText() const;

    const TextStyle& style() const { return style_; }
    void set_style(const TextStyle& style);

    // The room that it needs at its full size, without wrapping.
    Vec2 PreferredSize() const { return Measure(unwrapped_, std::nullopt); }
    const TextLayout& Layout() const;

    double PreferredWidth() const override { return PreferredSize().x; }
    double PreferredHeight(double width) const override;
    bool HugsContent() const override { return true; }
    void Draw(const Painter& painter) override;

    TextEffects effects;

protected:
    void OnLoad(const TemplateNode& node) override;

private:
    // A result, with what it was worked out from.
    template <class Value>
    struct Cached {
        Value value;
        Vec2 box;
        int font_revision = -1;
    };

    void Changed();
    Vec2 Measure(Cached<Vec2>& cache, std::optional<double> width) const;

    std::string text_;
    TextStyle style_;
    mutable Cached<TextLayout> layout_;
    mutable Cached<Vec2> unwrapped_;
    mutable Cached<Vec2> wrapped_;
};

}  // namespace ember
