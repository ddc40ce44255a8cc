/*
 * Finds objects in the scene by path, names them by path, and works out where on the screen they
 * can be touched or seen. A path is resolved level by level from the scene's root, each level
 * searching at any depth below the matches of the one before. PathTo numbers equal names with that
 * same search, so its paths can be read back. The touch functions try a fixed grid of places and
 * ask the event system what lies on top there. They need current layouts, which RequireTouchPoint
 * and RequireClear see to themselves, while callers of TouchPoint must do it first.
 */
#include "tools/playtest/paths.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/widgets.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "tools/playtest/command.h"

namespace ember::playtest {
namespace {

void AddShownNamed(const Object& root, std::string_view name, std::vector<Object*>& found) {
    std::vector<const Object*> waiting{&root};
    // The list grows while it is walked, hence an index and not an iterator. The walk goes breadth
    // first, so shallower matches come first, and the root itself is never a match.
    for (size_t i = 0; i < waiting.size(); ++i) {
        for (Object* child : waiting[i]->children()) {
            // Skipping an inactive child leaves out everything below it too.
            if (!child->active()) continue;
            // Roots may lie inside one another, as when both a panel and a panel within it matched
            // the level above; the count keeps a shared descendant from being listed twice.
            if (child->name == name && std::ranges::count(found, child) == 0) found.push_back(child);
            waiting.push_back(child);
        }
    }
}

std::vector<Object*> FindLevel(const std::vector<Object*>& roots, std::string_view level) {
    const size_t bracket = level.find('[');
    std::vector<Object*> found;
    for (const Object* root : roots) AddShownNamed(*root, level.substr(0, bracket), found);
    if (bracket == level.npos) return found;
    // For "item[2]" the bracket is at 4 and the size is 7, so one character from 5 on is read,
    // giving 2. Anything unreadable becomes 0 and fails below.
    const int number = TryParse<int>(level.substr(bracket + 1, level.size() - bracket - 2)).value_or(0);
    if (number < 1 || !level.ends_with(']')) Fail("{} needs a number from 1 in its brackets", level);
    // A number beyond the matches is no mistake but an absence, so that a script can wait for a
    // third item to appear.
    if (number > std::ssize(found)) return {};
    return {found[number - 1]};
}

// Controls and the cells of lists tell a reader which of many equal names is meant.
bool IsLandmark(const Object& object) {
    // The object must have a parent; PathTo checks that before it asks.
    const Object* above = object.parent()->parent();
    const bool is_cell = above && above->Get<ListView>() && object.parent()->name == "cells";
    return is_cell || (object.Get<Control>() && !object.Get<Scroller>());
}

Object* TopHit(Vec2 point) {
    const std::vector<Object*> hits = HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

bool Reaches(const Object& object, const Object* hit, Gesture gesture) {
    if (!hit) return false;
    // A handler nested inside would take the tap for itself, so for a tap a hit on a child does
    // not count here.
    if (gesture == Gesture::tap && object.Get<PointerHandler>()) return hit == &object;
    // Otherwise kinship either way is enough: a label is reached through the button that holds it,
    // and a panel through what it contains.
    return IsWithin(*hit, object) || IsWithin(object, *hit);
}

// Where in its box an object is tried, the middle first.
std::vector<Vec2> TouchFractions() {
    constexpr double kFractions[] = {0.5, 0.25, 0.75, 0.02, 0.98};
    std::vector<Vec2> places;
    // Gives 25 places, row by row: (0.5, 0.5), (0.25, 0.5) and so on. The outermost lie 2% inside
    // the edges, which finds an object of which only a rim is free.
    for (const double y : kFractions) {
        for (const double x : kFractions) places.emplace_back(x, y);
    }
    return places;
}

// The field itself lies under every point, so any further hit covers it.
Vec2 TouchPointInWorld(const Collider& collider, std::string_view path) {
    const Camera* camera = Camera::Of(Layer::world);
    const Object* cover = nullptr;
    for (const Vec2 fraction : TouchFractions()) {
        const Vec2 point =
            collider.object().WorldTransform() * (collider.box.min + collider.box.size() * fraction);
        // Places outside the camera's view are skipped, so an object that is partly off screen can
        // still be touched.
        if (!camera || !camera->WorldRect().Contains(point)) continue;
        const std::vector<Object*> hits = HitsAt(camera->WorldToScreen(point));
        if (hits.size() <= 1) return camera->WorldToScreen(point);
        // Kept only for the message. If even one place was in view but covered, that is reported
        // rather than "off screen".
        cover = hits.front();
    }
    if (cover) Fail("{} is covered by {}", path, cover->Path());
    Fail("{} is off screen", path);
}

}  // namespace

std::vector<Object*> FindShown(std::string_view path) {
    std::vector<Object*> found{&Scene::main().root()};
    // Levels need not be direct children: "shop/buy" finds a "buy" at any depth below a "shop".
    // Once a level has no match the result stays empty, but a malformed number in a later level
    // still fails.
    for (const std::string& level : Split(path, '/')) found = FindLevel(found, level);
    return found;
}

Object& RequireShown(std::string_view path) {
    const std::vector<Object*> found = FindShown(path);
    if (found.empty()) Fail("{} is not shown", path);
    return *found.front();
}

std::string PathTo(const Object& object, const Object* page) {
    // Climbs to the nearest landmark, to the page or to the root, and leaves out the levels
    // between. The object must have a parent, so the root itself cannot be asked for.
    const Object* landmark = object.parent();
    while (landmark->parent() && landmark != page && !IsLandmark(*landmark)) landmark = landmark->parent();
    // The page's own name is looked up from the root, so that it is numbered among everything
    // shown.
    if (&object == page) landmark = &Scene::main().root();

    std::vector<Object*> namesakes;
    // Only shown objects are collected, so the object must be shown itself for its number to mean
    // anything.
    AddShownNamed(*landmark, object.name, namesakes);
    // Only the root has no parent, and it is left out because FindShown starts there.
    std::string path = landmark->parent() ? PathTo(*landmark, page) + "/" + object.name : object.name;
    // A unique name stays bare; the second of three "buy" becomes "buy[2]".
    if (namesakes.size() > 1)
        path += fmt::format("[{}]", std::ranges::find(namesakes, &object) - namesakes.begin() + 1);
    return path;
}

bool IsWithin(const Object& object, const Object& ancestor) {
    // An object counts as within itself, which the callers rely on when the hit is the object.
    return &object == &ancestor || (object.parent() && IsWithin(*object.parent(), ancestor));
}

std::string TextOf(const Object& object) {
    // The field comes first, so that what was entered is returned and not the texts it is made of.
    if (const auto* field = object.Get<TextField>()) return field->text();
    if (const auto* text = object.Get<Text>()) return text->PlainText();
    std::vector<std::string> lines;
    for (const Text* text : object.GetAllInChildren<Text>()) {
        if (!text->text().empty()) lines.push_back(text->PlainText());
    }
    return Join(lines, "\n");
}

bool IsEnabled(const Object& object) {
    const auto* control = object.Get<Control>();
    // Something without a control cannot be disabled, so it passes.
    return !control || control->IsInteractable();
}

std::optional<Vec2> TouchPoint(const Object& object, Gesture gesture) {
    const Rect area = VisibleRect(object);
    if (area.empty()) return std::nullopt;
    for (const Vec2 fraction : TouchFractions()) {
        const Vec2 point = CanvasToScreen(area.min + area.size() * fraction);
        // The first place that reaches the object wins, so the middle is used whenever it is free.
        if (Reaches(object, TopHit(point), gesture)) return point;
    }
    return std::nullopt;
}

Vec2 RequireTouchPoint(std::string_view path, Gesture gesture) {
    UpdateLayouts();
    const Object& object = RequireShown(path);
    // Objects with a collider live in the world and are placed by its camera, not by the canvas,
    // so they take their own route.
    if (const auto* collider = object.Get<Collider>()) return TouchPointInWorld(*collider, path);
    if (const auto point = TouchPoint(object, gesture)) return *point;
    const Rect area = VisibleRect(object);
    if (area.empty()) Fail("{} is off screen", path);
    // No place worked. The middle alone is asked for the culprit; if nothing is hit there, the
    // object simply does not respond to touches.
    const Object* cover = TopHit(CanvasToScreen(area.centre()));
    if (cover) Fail("{} is covered by {}", path, cover->Path());
    Fail("{} takes no touches", path);
}

// Whether `later` comes after `earlier` in the scene's order, which is the order in which a canvas draws.
bool ComesAfter(const Object& later, const Object& earlier) {
    std::vector<const Object*> waiting{&Scene::main().root()};
    while (!waiting.empty()) {
        const Object* object = waiting.back();
        waiting.pop_back();
        // Whichever of the two comes off the stack first is the earlier. An object therefore
        // counts as coming after itself, and the answer is false if neither is found.
        if (object == &earlier) return true;
        if (object == &later) return false;
        const auto& children = object->children();
        // Pushed in reverse, so that the first child is popped first and a parent comes before its
        // children.
        for (auto child = children.rbegin(); child != children.rend(); ++child) waiting.push_back(*child);
    }
    return false;
}

// Its box in the world, or of a text only what it writes.
Rect OwnRect(const Object& object) {
    const auto* rect = object.Get<RectTransform>();
    if (!rect) return {};
    const auto* text = object.Get<Text>();
    if (!text) return rect->WorldRect();
    const Vec2 size = text->Layout().size;
    // The alignment shares out the spare room: a text 80 wide in a box of 200, aligned at 0.5,
    // starts 60 from the left.
    const Vec2 corner = rect->rect().min + (rect->rect().size() - size) * text->style().alignment;
    return object.WorldTransform().Bounds({corner, corner + size});
}

// What can be seen of it: of a text, only what it writes, and not the rest of its box.
Rect SeenRect(const Object& object) {
    return VisibleRect(object).Intersection(OwnRect(object));
}

namespace {

Rect Hull(const Rect& a, const Rect& b) {
    // An empty box adds nothing. Without this, the empty start value in DrawnRect would stretch
    // the result to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect ToScreen(const Camera& camera, const Rect& area) {
    if (area.empty()) return {};
    // The corners are sorted again below, so the result has its minimum first even if the
    // projection swaps an axis.
    const Vec2 a = camera.WorldToScreen(area.min);
    const Vec2 b = camera.WorldToScreen(area.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

// What its sprites, pictures and texts cover, on the screen. A page's are cut where the page cuts them; one
// of the world may be off screen.
Rect DrawnRect(const Object& object) {
    const bool in_world = object.EffectiveLayer() != Layer::ui;
    const Camera* camera = Camera::Of(in_world ? object.EffectiveLayer() : Layer::ui);
    // A layer without a camera of its own falls back to the world's; the interface has no such
    // fallback and gives an empty box.
    if (!camera && in_world) camera = Camera::Of(Layer::world);
    if (!camera) return {};
    Rect drawn;
    // What a clip has faded out, such as a blow's flash between blows, draws nothing.
    const auto seen = [](const Object& one) { return one.active() && one.opacity * one.pose.opacity > 0.01; };
    std::vector<const Object*> waiting{&object};
    while (!waiting.empty()) {
        const Object* next = waiting.back();
        waiting.pop_back();
        // A faded or inactive object hides its whole subtree, because its children are never
        // pushed.
        if (!seen(*next)) continue;
        if (const auto* renderer = next->Get<SpriteRenderer>(); renderer && renderer->sprite) {
            drawn = Hull(drawn, ToScreen(*camera, next->WorldTransform().Bounds(renderer->Bounds())));
        }
        const auto* image = next->Get<Image>();
        const auto* text = next->Get<Text>();
        // An empty text or an image without a sprite has a box but draws nothing, so it must not
        // widen the result.
        if ((text && !text->text().empty()) || (image && image->sprite())) {
            drawn = Hull(drawn, ToScreen(*camera, in_world ? OwnRect(*next) : SeenRect(*next)));
        }
        for (const Object* child : next->children()) waiting.push_back(child);
    }
    return drawn;
}

void RequireClear(std::string_view path) {
    UpdateLayouts();
    const Object& object = RequireShown(path);
    const Rect area = SeenRect(object);
    if (area.empty()) Fail("{} is off screen", path);
    // Every one of the 25 places has to be clear, whereas for a touch a single free one is enough.
    for (const Vec2 fraction : TouchFractions()) {
        // Only a control drawn after it can lie over it: the field's own control lies under everything.
        for (const Object* hit : HitsAt(CanvasToScreen(area.min + area.size() * fraction))) {
            // Hits come topmost first, so once the object or its kin is met, whatever lies beneath
            // no longer matters at this place.
            if (IsWithin(*hit, object) || IsWithin(object, *hit)) break;
            if (ComesAfter(*hit, object)) Fail("{} is covered by {}", path, hit->Path());
        }
    }
}

}  // namespace ember::playtest
