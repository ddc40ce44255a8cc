// The command that proofreads the screen.
#include <algorithm>
#include <regex>

#include "base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/widgets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// In canvas units.
constexpr double kLeastTextSize = 28;
constexpr double kTolerance = 0.5;
// The box that the fonts draw for a character that they lack.
constexpr char32_t kMissingCharacter = U'\u25a1';

bool IsFading(const Object& object) {
    return object.opacity * object.pose.opacity < 1 || (object.parent() && IsFading(*object.parent()));
}

// What scrolls, or slides in as it fades in, is meant to cross an edge.
bool IsCutOff(const Text& text) {
    const Object& object = text.object();
    if (object.GetInParents<Scroller>() || object.GetInParents<TextField>() || IsFading(object)) return false;
    const RectTransform& rect = RectOf(text);
    const Vec2 size = text.Layout().size;
    const Vec2 corner = rect.rect().min + (rect.rect().size() - size) * text.style().alignment;
    const Rect written = object.WorldTransform().Bounds({corner, corner + size});
    const Rect visible = VisibleRect(object);
    return written.min.x < visible.min.x - kTolerance || written.max.x > visible.max.x + kTolerance;
}

// Empty when nothing is.
std::string WhatIsWrongWith(const Text& text) {
    // A key without a phrase shows as itself, and every key has a slash after a word.
    static const std::regex kRaw(R"([A-Za-z_]{2}/\w|\{\d)");
    const TextLayout& layout = text.Layout();
    const auto is_missing = [](const PlacedGlyph& placed) { return placed.glyph->code == kMissingCharacter; };
    // What a player wrote is drawn literally and may hold anything, a "{0}" too.
    if (!text.style().literal && std::regex_search(text.text(), kRaw)) {
        return "is a key, or has an unfilled placeholder";
    }
    if (std::ranges::any_of(layout.glyphs, is_missing)) return "has a character that no font has";
    if (layout.overflows) return "spills out of its box";
    if (IsCutOff(text)) return "is cut off";
    const double size = text.style().size * layout.scale;
    return size < kLeastTextSize - kTolerance ? fmt::format("is only {:.0f} units high", size) : "";
}

// Faults are logged rather than thrown, so that one run finds them all.
void Inspect(Driver& driver, const Arguments& args) {
    UpdateLayouts();
    for (const Text* text : Scene::main().root().GetAllInChildren<Text>()) {
        const Object& object = text->object();
        if (text->text().empty() || object.EffectiveLayer() != Layer::ui || VisibleRect(object).empty())
            continue;
        if (const std::string fault = WhatIsWrongWith(*text); !fault.empty())
            LogError("{}: {} \"{}\" {}", args[0], PathTo(object, nullptr), text->PlainText(), fault);
    }
    if (!driver.shots_folder.empty())
        Commands::Run(driver, "shot " + (driver.shots_folder / (args[0] + ".png")).string());
}

const Commands kCommands{{"inspect NAME", Inspect}};

}  // namespace
}  // namespace ember::playtest
