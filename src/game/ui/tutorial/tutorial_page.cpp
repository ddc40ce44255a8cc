#include "game/ui/tutorial/tutorial_page.h"

#include <algorithm>
#include <optional>

#include "engine/canvas/layout.h"
#include "game/ui/tutorial/tours.h"

namespace ember {
namespace {

const ComponentClass<TutorialPage> kClass;

// How far the light reaches around a control, and how far a bubble keeps from the light and from the edges.
constexpr double kGlow = 18;
constexpr double kGap = 30;
constexpr double kMargin = 24;
// The shade reaches beyond the page, over whatever lies outside the safe area.
constexpr double kShadeReach = 1200;
// How far a corner tail sits from its corner, along the bubble's edge.
constexpr double kTailInset = 72;
// Where the skip button keeps from the top, and the height of the tab bar that it may stand over.
constexpr double kSkipInset = 108;
constexpr double kTabBarHeight = 156;
// How much more of the controls beneath it the skip button may hide where it stands than it would elsewhere.
constexpr double kSkipStay = 0.15;

bool Pointing(ArrowDirect arrow, std::initializer_list<ArrowDirect> set) {
    return std::ranges::find(set, arrow) != set.end();
}

bool PointsDown(ArrowDirect a) {
    using enum ArrowDirect;
    return Pointing(a, {left_bottom, bottom, right_bottom});
}
bool PointsUp(ArrowDirect a) {
    using enum ArrowDirect;
    return Pointing(a, {left_top, top, right_top});
}

// The tail on the other side, for a bubble that has no room where it was asked to stand.
ArrowDirect Flipped(ArrowDirect a) {
    using enum ArrowDirect;
    switch (a) {
        case left_top:
            return left_bottom;
        case top:
            return bottom;
        case right_top:
            return right_bottom;
        case left_bottom:
            return left_top;
        case bottom:
            return top;
        case right_bottom:
            return right_top;
        case right:
            return left;
        case left:
            return right;
    }
    return a;
}

// Where the bubble's centre goes, for a tail of that direction, beside the light T.
Vec2 BubbleCentre(ArrowDirect a, const Rect& t, Vec2 d) {
    using enum ArrowDirect;
    const double above = t.max.y + kGap + d.y / 2;
    const double below = t.min.y - kGap - d.y / 2;
    const double cx = t.centre().x;
    switch (a) {
        case bottom:
            return {cx, above};
        case top:
            return {cx, below};
        case left_bottom:
            return {cx + d.x / 2 - kTailInset, above};
        case right_bottom:
            return {cx - d.x / 2 + kTailInset, above};
        case left_top:
            return {cx + d.x / 2 - kTailInset, below};
        case right_top:
            return {cx - d.x / 2 + kTailInset, below};
        case left:
            return {t.max.x + kGap + d.x / 2, t.centre().y};
        case right:
            return {t.min.x - kGap - d.x / 2, t.centre().y};
    }
    return t.centre();
}

bool Fits(const Rect& area, Vec2 centre, Vec2 size) {
    return centre.y - size.y / 2 >= area.min.y && centre.y + size.y / 2 <= area.max.y &&
           centre.x - size.x / 2 >= area.min.x && centre.x + size.x / 2 <= area.max.x;
}

void Place(Object& object, const Rect& area) {
    RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.set_pivot({0.5, 0.5});
    rect.SetSize(area.size());
    rect.set_anchored_position(area.centre());
}

Rect Grown(const Rect& rect, double by) {
    return {rect.min - Vec2(by, by), rect.max + Vec2(by, by)};
}

}  // namespace

void TutorialPage::ShowTitle(const std::string& phrase) {
    title->SetActive(!phrase.empty());
    if (!phrase.empty()) txt_title->set_text(Phrase(phrase));
}

void TutorialPage::Highlight(Frame frame, std::vector<Ref<Object>> controls) {
    Spotlight& light = LightOf(frame);
    light.controls = std::move(controls);
    light.explained = false;
    if (!Track(light)) {
        LogInfo("The tour's light is not shown");
        light.controls.clear();
        End();
        return;
    }
    TargetOf(frame).SetActive(true);
    Redraw();
}

void TutorialPage::Explain(Frame frame, const std::string& phrase, ArrowDirect arrow) {
    Spotlight& light = LightOf(frame);
    light.phrase = phrase;
    light.arrow = arrow;
    light.explained = true;
    Object& bubble = BubbleOf(frame);
    bubble.SetActive(true);
    (frame == Frame::main ? main_text : sub_text)->set_text(Phrase(phrase));
    Redraw();
}

void TutorialPage::ClearStep() {
    main_ = {};
    sub_ = {};
    for (Object* object : {&*main_target, &*sub_target, &*main_descript, &*sub_descript, &*finger})
        object->SetActive(false);
    DrawShade({});
}

void TutorialPage::BringToFront() {
    object().SetSiblingIndex(1 << 20);
}

void TutorialPage::RunStep(Routine step) {
    Restart(step_, std::move(step));
}

void TutorialPage::End() {
    ending_ = true;
    // Nothing of the tour stays while the page fades out: neither a bubble nor the heading.
    ClearStep();
    title->SetActive(false);
    Close();
}

void TutorialPage::Close() {
    if (IsOpen() && !ending_ && !acted_) interrupted_ = true;
    PageOf<ITutorialController>::Close();
}

void TutorialPage::PreBind() {
    ending_ = acted_ = interrupted_ = skip_placed_ = false;
    layout->SetActive(true);
    ClearStep();
    title->SetActive(false);
    PageOf<ITutorialController>::PreBind();
}

void TutorialPage::Bind() {
    // Whatever the step asks, and whether or not it can be paid for, the player may leave the tour.
    disposer += OnClick(btn_skip, [this] {
        if (state() == State::Opened) End();
    });
    // Only the lights and the skip button can be touched, so any tap is the player's answer to the tour.
    acting_ = Control::used.Subscribe([this] { acted_ = true; });
    PageOf<ITutorialController>::Bind();
}

void TutorialPage::OpenComplete() {
    Restart(follow_, Follow());
    controller().Setup(*this);
    // Only now, so that the tab switches that Setup makes are not taken for the player's.
    if (IsOpen())
        listening_ = Project::on_complete_tutorial.Subscribe([this] {
            if (state() == State::Opened) controller().OnNext(*this);
        });
}

void TutorialPage::Unbind() {
    listening_.Reset();
    acting_.Reset();
    step_.Stop();
    follow_.Stop();
    Guarded(object().name, [this] {
        if (IsBound()) controller().Exit(*this);
    });
    ClearStep();
    PageOf<ITutorialController>::Unbind();
}

Routine TutorialPage::Follow() {
    while (true) {
        co_await NextFrame();
        if (state() != State::Opened) continue;
        // A pop-up that comes up over the tour hides it until the pop-up closes.
        const bool covered = OpenPopUp() != nullptr;
        if (layout->active_self() == covered) layout->SetActive(!covered);
        if (covered) continue;
        bool lost = false;
        for (Spotlight* light : {&main_, &sub_}) {
            if (!light->controls.empty() && !Track(*light)) lost = true;
        }
        // The page under the light closed, or the control went: there is nothing left to show.
        if (lost) {
            End();
            co_return;
        }
        Redraw();
    }
}

bool TutorialPage::Track(Spotlight& light) const {
    const Affine to_page = layout->WorldTransform().Inverse();
    std::optional<Rect> area;
    for (const Ref<Object>& control : light.controls) {
        if (!control || !control->active()) return false;
        if (const Page* owner = control->GetInParents<Page>();
            owner && owner->state() != State::Opened && owner->state() != State::OpenStarted)
            return false;
        const Rect rect = to_page.Bounds(RectOf(*control).WorldRect());
        area = area ? Rect{{std::min(area->min.x, rect.min.x), std::min(area->min.y, rect.min.y)},
                           {std::max(area->max.x, rect.max.x), std::max(area->max.y, rect.max.y)}}
                    : rect;
    }
    if (!area || area->empty()) return false;
    light.area = *area;
    return true;
}

void TutorialPage::Redraw() {
    std::vector<Rect> holes;
    for (const Spotlight* light : {&main_, &sub_}) {
        if (!light->controls.empty()) holes.push_back(Grown(light->area, kGlow));
    }
    // The main bubble first; the other keeps clear of it.
    std::vector<Rect> taken = holes;
    for (const Frame frame : {Frame::main, Frame::sub}) {
        Spotlight& light = LightOf(frame);
        if (light.controls.empty()) continue;
        PlaceFrame(frame);
        if (!light.explained) continue;
        PlaceBubble(frame, taken);
        taken.push_back(layout->WorldTransform().Inverse().Bounds(RectOf(BubbleOf(frame)).WorldRect()));
    }
    DrawShade(holes);
    PlaceFinger();
    PlaceSkip(holes);
}

namespace {

// What the skip button should not hide under the shade: the controls of the pages beneath and their title
// ribbons, each as a rectangle of the page.
void CollectClutter(const Object& object, const Affine& to_page, std::vector<Rect>& found) {
    if (!object.active() || !object.Get<RectTransform>()) return;
    if (object.Get<Button>() || object.Get<Toggle>() || object.Get<Slider>() || object.Get<TextField>() ||
        object.name == "ribbon")
        found.push_back(to_page.Bounds(RectOf(const_cast<Object&>(object)).WorldRect()));
    for (const Object* child : object.children()) CollectClutter(*child, to_page, found);
}

double Area(const Rect& rect) {
    return rect.empty() ? 0 : rect.width() * rect.height();
}

}  // namespace

// Never over a light, a bubble or the heading. Of the places left, the one that hides least of the controls
// and title ribbons under the shade, row by row from the top down to just above the tab bar: the middle, the
// side away from the main light, then the other side. It stays where it is while nothing it could move to is
// clearly better, so that it does not jump about as the pages beneath move.
void TutorialPage::PlaceSkip(std::vector<Rect> taken) {
    const Affine to_page = layout->WorldTransform().Inverse();
    for (Object* shown : {&*main_descript, &*sub_descript, &*title}) {
        if (shown->active()) taken.push_back(to_page.Bounds(RectOf(*shown).WorldRect()));
    }
    const Rect page = RectOf(*layout).rect();
    const Vec2 size = RectOf(*btn_skip).size();
    const double top = page.max.y - kSkipInset - size.y / 2;
    const double low = page.min.y + kTabBarHeight + kSkipInset + size.y / 2;
    const double side = page.width() / 2 - kMargin - size.x / 2;
    const double away = !main_.controls.empty() && main_.area.centre().x > page.centre().x ? -side : side;
    std::vector<Vec2> places;
    for (double y = top; y >= low; y -= size.y / 2) {
        for (const double x : {0.0, away, -away}) places.emplace_back(page.centre().x + x, y);
    }

    std::vector<Rect> clutter;
    for (const auto& [name, beneath] : UIAssistant::main().pages()) {
        if (beneath && beneath.get() != this && beneath->IsOpen())
            CollectClutter(beneath->object(), to_page, clutter);
    }
    const auto grown = [&](Vec2 centre) {
        return Rect{centre - size / 2 - Vec2(kGap, kGap), centre + size / 2 + Vec2(kGap, kGap)};
    };
    const auto free = [&](Vec2 centre) {
        return std::ranges::none_of(
            taken, [&](const Rect& other) { return !grown(centre).Intersection(other).empty(); });
    };
    const auto hidden = [&](Vec2 centre) {
        double sum = 0;
        for (const Rect& other : clutter) sum += Area(grown(centre).Intersection(other));
        return sum;
    };

    RectTransform& rect = RectOf(*btn_skip);
    Vec2 best = places.front();
    std::optional<double> least;
    for (const Vec2 place : places) {
        if (!free(place)) continue;
        if (const double covered = hidden(place); !least || covered < *least) {
            best = place;
            least = covered;
        }
    }
    const Vec2 now = rect.anchored_position();
    if (least && skip_placed_ && free(now) && hidden(now) <= *least + Area(grown(now)) * kSkipStay) return;
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.set_anchored_position(best);
    skip_placed_ = true;
}

// The shade is cut into upright slabs around the lights, so that touches on the lights reach the controls
// under them and every other touch is swallowed.
void TutorialPage::DrawShade(const std::vector<Rect>& holes) {
    const Rect page = Grown(RectOf(*layout).rect(), kShadeReach);
    std::vector<double> xs{page.min.x, page.max.x};
    std::vector<double> ys{page.min.y, page.max.y};
    for (const Rect& hole : holes) {
        for (const double x : {hole.min.x, hole.max.x}) xs.push_back(std::clamp(x, page.min.x, page.max.x));
        for (const double y : {hole.min.y, hole.max.y}) ys.push_back(std::clamp(y, page.min.y, page.max.y));
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    std::vector<Rect> slabs;
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        if (ys[row + 1] <= ys[row]) continue;
        std::optional<Rect> run;
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            if (xs[column + 1] <= xs[column]) continue;
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const bool lit =
                std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(cell.centre()); });
            if (lit) {
                if (run) slabs.push_back(*std::exchange(run, std::nullopt));
            } else if (run) {
                run->max.x = cell.max.x;
            } else {
                run = cell;
            }
        }
        if (run) slabs.push_back(*run);
    }
    const std::span<Object* const> pieces = shade->children();
    if (slabs.size() > pieces.size())
        LogError("The tour's shade has {} pieces, not {}", pieces.size(), slabs.size());
    const Affine to_world = layout->WorldTransform();
    for (size_t index = 0; index < pieces.size(); ++index) {
        const bool used = index < slabs.size();
        if (pieces[index]->active_self() != used) pieces[index]->SetActive(used);
        if (used && RectOf(*pieces[index]).WorldRect() != to_world.Bounds(slabs[index]))
            Place(*pieces[index], slabs[index]);
    }
}

void TutorialPage::PlaceFrame(Frame frame) {
    Place(TargetOf(frame), Grown(LightOf(frame).area, kGlow));
}

void TutorialPage::PlaceBubble(Frame frame, const std::vector<Rect>& avoid) {
    const Spotlight& light = LightOf(frame);
    Object& bubble = BubbleOf(frame);
    UpdateLayouts();
    const Vec2 size = RectOf(bubble).size();
    const Rect room = Grown(RectOf(*layout).rect(), -kMargin);
    const Rect lit = Grown(light.area, kGlow);
    const auto clamped = [&](Vec2 centre) {
        centre.x = std::clamp(centre.x, room.min.x + size.x / 2,
                              std::max(room.min.x + size.x / 2, room.max.x - size.x / 2));
        centre.y = std::clamp(centre.y, room.min.y + size.y / 2,
                              std::max(room.min.y + size.y / 2, room.max.y - size.y / 2));
        return centre;
    };
    // Where it was asked to stand, else on the other side: where it fits, and covers neither the lights nor
    // the other bubble.
    ArrowDirect arrow = light.arrow;
    Vec2 centre = clamped(BubbleCentre(arrow, lit, size));
    for (const ArrowDirect side : {light.arrow, Flipped(light.arrow)}) {
        const Vec2 wanted = BubbleCentre(side, lit, size);
        const Rect area{wanted - size / 2, wanted + size / 2};
        const bool clear = std::ranges::none_of(
            avoid, [&](const Rect& other) { return !Grown(area.Intersection(other), -1).empty(); });
        if (Fits(room, wanted, size) && clear) {
            arrow = side;
            centre = wanted;
            break;
        }
    }
    RectTransform& rect = RectOf(bubble);
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.set_anchored_position(centre);

    // One tail shows, and it slides along its edge to point at the light.
    const int shown = static_cast<int>(arrow);
    for (int index = 0; index < 8; ++index) {
        Object* tail = bubble.Find("arrow_" + std::to_string(index));
        if (!tail) continue;
        tail->SetActive(index == shown);
        if (index != shown) continue;
        RectTransform& tail_rect = RectOf(*tail);
        Vec2 at = tail_rect.anchored_position();
        const bool vertical = PointsDown(arrow) || PointsUp(arrow);
        if (vertical) {
            at.x = std::clamp(lit.centre().x - centre.x, -size.x / 2 + kTailInset - 24,
                              size.x / 2 - kTailInset + 24);
        } else {
            at.y = std::clamp(lit.centre().y - centre.y, -size.y / 2 + 48, size.y / 2 - 48);
        }
        tail_rect.set_anchored_position(at);
    }
}

void TutorialPage::PlaceFinger() {
    const bool shown = !main_.controls.empty();
    finger->SetActive(shown);
    if (!shown) return;
    // From below and from the side of the page's middle, where it hides the least of the control and stays on
    // the screen.
    const Rect lit = Grown(main_.area, kGlow);
    const bool from_left = lit.centre().x > 0;
    const double across = lit.width() / 4;
    const Vec2 tip{from_left ? std::max(lit.min.x + 24, lit.centre().x - across)
                             : std::min(lit.max.x - 24, lit.centre().x + across),
                   lit.centre().y - lit.height() / 4};
    finger->scale = {from_left ? -1.0 : 1.0, 1.0};
    RectTransform& rect = RectOf(*finger);
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.set_anchored_position(tip);
}

}  // namespace ember
