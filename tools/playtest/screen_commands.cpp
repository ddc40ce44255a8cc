// Commands that look at the screen.
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/widgets.h"
#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

using Json = nlohmann::ordered_json;

void Print(Driver& driver, const Json& json) {
    // An indent of -1 keeps the value on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default handler would throw.
    driver.Print(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Empty for what is only decoration.
std::string KindOf(const Object& object) {
    // The first match wins, so the order matters: a button that also has an image is a "button",
    // and the plain image test comes last.
    if (object.Get<Button>()) return "button";
    if (object.Get<Toggle>()) return "toggle";
    if (object.Get<TextField>()) return "field";
    if (object.Get<ListView>()) return "list";
    if (object.Get<Scroller>()) return "scroll";
    if (const auto* slider = object.Get<Slider>()) return slider->draggable ? "slider" : "gauge";
    if (const auto* text = object.Get<Text>()) return text->text().empty() ? "" : "text";
    const auto* image = object.Get<Image>();
    // An image without a sprite, or whose sprite has a border, counts as decoration and is left
    // out of the dump.
    return image && image->sprite() && !image->sprite()->HasBorder() ? "image" : "";
}

// Gives x, y, width and height in whole pixels, with y counted down from the top of the screen. On
// a screen 1000 high, a box whose upper edge is at 900 from the bottom gets y 100.
Json PixelsOf(const Rect& area) {
    const Rect pixels{CanvasToScreen(area.min), CanvasToScreen(area.max)};
    const auto whole = [](double length) { return Saturate(std::round(length)); };
    return {whole(pixels.min.x), whole(Screen::main().height() - pixels.max.y), whole(pixels.width()),
            whole(pixels.height())};
}

// The keys up to "enabled" are there for every widget; the later ones appear only where they
// apply, and "overflows" only when it is true. A scroller's text is left blank, since TextOf would
// gather the texts of everything shown inside it.
Json Describe(const Object& object, const std::string& kind, const Object* page) {
    Json widget{{"path", PathTo(object, page)},
                {"kind", kind},
                {"text", object.Get<Scroller>() ? "" : TextOf(object)},
                {"rect", PixelsOf(VisibleRect(object))},
                {"enabled", IsEnabled(object)}};
    if (const auto* toggle = object.Get<Toggle>()) widget["on"] = toggle->is_on();
    if (const auto* slider = object.Get<Slider>()) widget["value"] = slider->value();
    if (const auto* list = object.Get<ListView>()) widget["count"] = list->count();
    if (const auto* text = object.Get<Text>(); text && text->Layout().overflows) widget["overflows"] = true;
    // KindOf answers "image" only after it has found both the image and its sprite, so neither
    // pointer is null here.
    if (kind == "image") widget["sprite"] = object.Get<Image>()->sprite()->name;
    return widget;
}

void Dump(Driver& driver, const Arguments& args) {
    // The rectangles and text layouts read below depend on the layout, so it is brought up to date
    // first.
    UpdateLayouts();
    const std::vector<Game::ShownPage> pages = driver.game().ShownPages();
    const Object& root = args.Has(0) ? RequireShown(args[0]) : Scene::main().root();
    Json widgets = Json::array();
    for (const RectTransform* rect : root.GetAllInChildren<RectTransform>()) {
        const Object& object = rect->object();
        const std::string kind = KindOf(object);
        if (kind.empty() || object.EffectiveLayer() != Layer::ui || VisibleRect(object).empty()) continue;
        // The first shown page that holds the object is used to shorten its path. An object
        // outside all pages is described with a null page.
        const auto page =
            std::ranges::find_if(pages, [&](const auto& shown) { return IsWithin(object, *shown.object); });
        widgets.push_back(Describe(object, kind, page == pages.end() ? nullptr : page->object));
    }
    Print(driver, {{"pages", driver.PageNames()}, {"widgets", widgets}});
}

// The first two numbers of statm are total and resident memory, counted in pages. With pages of
// 4096 bytes, 25600 resident pages give 102400. If the file can't be read the result is 0.
long ResidentKilobytes() {
    long total_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) / 1024;
}

void Stats(Driver& driver, const Arguments&) {
    Scene& scene = Scene::main();
    Print(driver, {{"frames", scene.time().frame},
                   {"objects", scene.object_count()},
                   {"routines", scene.scheduler().count()},
                   {"errors", LoggedErrorCount()},
                   {"draw_calls", Engine::main().draw_calls()},
                   {"rss_kb", ResidentKilobytes()}});
}

void Shot(Driver&, const Arguments& args) {
    // Made absolute first, because a bare name such as "a.png" has an empty parent path, which is
    // no directory to create.
    std::filesystem::create_directories(std::filesystem::absolute(args[0]).parent_path());
    Engine::main().Screenshot().SavePng(args[0]);
}

// One body serves "expect" and "expect-not". The object must be shown in both cases, so
// "expect-not" fails, and does not pass, when the path finds nothing.
template <bool kWanted>
void ExpectText(Driver&, const Arguments& args) {
    const std::string text = TextOf(RequireShown(args[0]));
    if (Contains(text, args[1]) != kWanted) Fail("it reads \"{}\"", text);
}

template <bool kWanted>
void ExpectEnabled(Driver&, const Arguments& args) {
    // On a mismatch the actual state is the opposite of the wanted one, which is why the message
    // names "disabled" when enabled was wanted.
    if (IsEnabled(RequireShown(args[0])) != kWanted) Fail("it is {}", kWanted ? "disabled" : "enabled");
}

void ExpectHidden(Driver&, const Arguments& args) {
    // Success is an empty result, so a path that matches no object at all passes too.
    if (!FindShown(args[0]).empty()) Fail("it is shown");
}

// A piece of the world, or an image of a page.
void ExpectSprite(Driver&, const Arguments& args) {
    const Object& object = RequireShown(args[0]);
    const Sprite* sprite = nullptr;
    if (const auto* renderer = object.Get<SpriteRenderer>()) sprite = renderer->sprite;
    // Checked second, so an image takes precedence over a renderer on the same object. Without any
    // sprite the name compared is "nothing", which a script can therefore expect.
    if (const auto* image = object.Get<Image>()) sprite = image->sprite();
    const std::string shown = sprite ? sprite->name : "nothing";
    if (shown != args[1]) Fail("{} shows {}", args[0], shown);
}

// Does the same as PixelsOf for an area that is already in screen pixels, so there is no
// conversion from the canvas. It only turns y over and rounds.
Json PixelsOnScreen(const Rect& area) {
    const auto whole = [](double length) { return Saturate(std::round(length)); };
    return {whole(area.min.x), whole(Screen::main().height() - area.max.y), whole(area.width()),
            whole(area.height())};
}

// What either draws, of a page or of the world, must not lie over the other.
void ExpectApart(Driver&, const Arguments& args) {
    UpdateLayouts();
    const Rect first = DrawnRect(RequireShown(args[0]));
    const Rect second = DrawnRect(RequireShown(args[1]));
    // An empty rectangle overlaps nothing, so without these two checks the command would pass for
    // objects that can't be seen.
    if (first.empty()) Fail("{} draws nothing on screen", args[0]);
    if (second.empty()) Fail("{} draws nothing on screen", args[1]);
    if (!first.Intersection(second).empty()) {
        Fail("{} at {} and {} at {} overlap", args[0], PixelsOnScreen(first).dump(), args[1],
             PixelsOnScreen(second).dump());
    }
}

void ExpectOnScreen(Driver&, const Arguments& args) {
    UpdateLayouts();
    const Rect drawn = DrawnRect(RequireShown(args[0]));
    if (drawn.empty()) Fail("it draws nothing on screen");
    // Half a pixel is rounding.
    const Screen& screen = Screen::main();
    // DrawnRect counts from the lower left, so the limits are 0 and the screen's size. On a screen
    // 1080 wide, a right edge at 1080.4 passes and one at 1080.5 fails.
    const bool inside = drawn.min.x > -0.5 && drawn.min.y > -0.5 && drawn.max.x < screen.width() + 0.5 &&
                        drawn.max.y < screen.height() + 0.5;
    if (!inside) Fail("it reaches past the screen: {}", PixelsOnScreen(drawn).dump());
}

// Each entry pairs the usage of a command with its handler. Handlers read arguments by position,
// args[0] being the first word after the command's name, so a change to the order in the usage
// needs the same change in the handler.
const Commands kCommands{
    {"dump [PATH]", Dump},
    {"stats", Stats},
    {"shot FILE", Shot},
    {"draw on|off", [](Driver& driver, const Arguments& args) { driver.drawing = args.IsOn(0); }},
    {"expect PATH TEXT", ExpectText<true>},
    {"expect-not PATH TEXT", ExpectText<false>},
    {"expect-sprite PATH NAME", ExpectSprite},
    {"expect-shown PATH", [](Driver&, const Arguments& args) { RequireShown(args[0]); }},
    {"expect-clear PATH", [](Driver&, const Arguments& args) { RequireClear(args[0]); }},
    {"expect-apart PATH OTHER", ExpectApart},
    // Without a text, it is to be empty.
    {"expect-clipboard [TEXT]",
     [](Driver&, const Arguments& args) {
         if (Clipboard::Text() != (args.Has(0) ? args[0] : ""))
             Fail("the clipboard holds \"{}\"", Clipboard::Text());
     }},
    {"expect-on-screen PATH", ExpectOnScreen},
    {"expect-hidden PATH", ExpectHidden},
    {"expect-enabled PATH", ExpectEnabled<true>},
    {"expect-disabled PATH", ExpectEnabled<false>},
};

}  // namespace
}  // namespace ember::playtest
