/*
 * Lays out and measures a text on demand and keeps the results. Layout serves drawing, and Measure
 * serves the sizes that automatic layout asks for. Each result is reused while its box and the
 * font revision still match, and Changed discards all three when the text or style is replaced.
 */
#include "engine/canvas/text.h"

#include "base/text.h"
#include "engine/canvas/elements.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_attributes.h"

namespace ember {
namespace {

// Without a "min-size", a text of size 50 may shrink to 20.
constexpr double kLeastShrunk = 0.4;
constexpr Vec2 kWorldTextBox{640, 200};
constexpr Color kDefaultColor = Color::Rgb(0xfff6e5);

const TemplateElement kElement{"text", [](Object& object, const TemplateNode& node) {
                                   ReadRect(object, node);
                                   object.GetOrAdd<Text>();
                               }};

// The same text beside sprites: its position is in world units, its size and font in drawing units.
const TemplateElement kWorldElement{"world-text", [](Object& object, const TemplateNode& node) {
                                        // Kept from before the rectangle exists, because adding
                                        // and anchoring it can move the object.
                                        const Vec2 position = object.position;
                                        RectTransform& rect = RectOf(object);
                                        rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
                                        rect.SetSize(node.Vector("size", kWorldTextBox));
                                        rect.set_anchored_position(position);
                                        object.scale = object.scale / kDrawingUnitsPerWorldUnit;
                                        object.GetOrAdd<Text>();
                                    }};

}  // namespace

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

std::string Text::PlainText() const {
    return style_.literal ? text_ : WithoutMarkup(text_);
}

void Text::set_style(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Changed();
}

const TextLayout& Text::Layout() const {
    const Vec2 box = RectOf(*this).size();
    const int revision = Fonts::main().revision();
    // Compares the box too, so a resized rectangle needs no call to Changed.
    if (layout_.font_revision != revision || layout_.box != box) {
        layout_ = {LayOutText(text_, style_, box), box, revision};
    }
    return layout_.value;
}

double Text::PreferredHeight(double width) const {
    // A text that fits on its unwrapped lines reuses that measurement. The wrapped one has its own
    // cache, so asking for the width and then the height does not make them evict each other.
    return style_.wrap && width < PreferredWidth() ? Measure(wrapped_, width).y : PreferredSize().y;
}

void Text::Draw(const Painter& painter) {
    // Colour and effects are handed over at drawing time, so changing them leaves the cached
    // layout valid.
    if (!text_.empty()) painter.DrawText(Layout(), RectOf(*this).rect().min, color, effects);
}

void Text::OnLoad(const TemplateNode& node) {
    style_ = ReadTextStyle(node);
    if (!node.Has("min-size")) style_.min_size = style_.size * kLeastShrunk;
    effects = ReadTextEffects(node);
    color = node.Colour("color", kDefaultColor);
    sorting = Sorting::Read(node, sorting);
    // An attribute hook, which runs earlier, may have given it a text already.
    text_ = node.Text("text", text_.empty() ? Trim(node.content) : text_);
    Changed();
}

void Text::Changed() {
    // Marks the results as stale; the next request works them out again, so several changes in a
    // row cost one layout.
    layout_.font_revision = unwrapped_.font_revision = wrapped_.font_revision = -1;
    LayoutQueue::ContentChanged(RectOf(*this));
}

Vec2 Text::Measure(Cached<Vec2>& cache, std::optional<double> width) const {
    const Vec2 box(width.value_or(0), 0);
    const int revision = Fonts::main().revision();
    if (cache.font_revision != revision || cache.box != box) {
        // Whole units, so that rounding in the layout never leaves a text a hair too little room.
        const Vec2 size = PreferredTextSize(text_, style_, width);
        // Whole numbers go up as well: 12 and 12.4 both become 13.
        cache = {{std::floor(size.x + 1), std::floor(size.y + 1)}, box, revision};
    }
    return cache.value;
}

}  // namespace ember
