#include "game/battle/effects/damage_score.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "game/battle/on_field.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/server/current_user.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<DamageScore> kClass;

constexpr double kPlainScale = 0.8;
// Numbers in quick succession fan out, so that each can be read.
constexpr double kFanDegrees[] = {0, -22, 12, -11, 22};
// How far above its point a number reaches as it floats up, label and all, at full size and at its widest
// fan.
constexpr double kHeadroom = 1.75;
// A number that would land on the last one while that one is still popping takes its place, since neither
// could be read. Over a tall boss every hit is brought down to the same height below the strips, so there the
// numbers of quick hits follow one another rather than pile up.
constexpr double kCoverSeconds = 0.4;
constexpr double kCoverAcross = 1.5;
// The strips of the main screen that hang over the top of the fight; a number behind them could not be read.
constexpr const char* kTopStrips[] = {"buff_indicator", "stage_indicator", "boss_gauge_indicator"};

// The lowest edge of those strips, in the world, while the main screen shows them.
std::optional<double> Ceiling() {
    const auto& pages = UIAssistant::main().pages();
    const auto hud = pages.find("Hud");
    const Camera* ui = Camera::Of(Layer::ui);
    const Camera* field = Camera::Of(Layer::effect);
    if (hud == pages.end() || !hud->second || !hud->second->IsOpen() || !ui || !field) return {};
    std::optional<double> lowest;
    for (const char* name : kTopStrips) {
        Object* strip = hud->second->object().Find(name);
        if (!strip || !strip->active()) continue;
        const Rect rect = RectOf(*strip).WorldRect();
        for (const Vec2 corner :
             {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const double y = field->ScreenToWorld(ui->WorldToScreen(corner)).y;
            lowest = lowest ? std::min(*lowest, y) : y;
        }
    }
    return lowest;
}

struct LastShown {
    Lease<DamageScore> score;
    double time = 0;
    Vec2 place;
};

// Retires the last number when `place` would cover it now, and remembers `score` as the last.
void TakePlace(DamageScore& score, Vec2 place) {
    static LastShown last;
    const double now = Time::main().now;
    DamageScore* covered = last.score.get();
    if (covered && covered != &score && now - last.time < kCoverSeconds &&
        std::abs(place.x - last.place.x) < kCoverAcross && std::abs(place.y - last.place.y) < kCoverAcross) {
        covered->OnKill();
    }
    last = {Lease<DamageScore>(score), now, place};
}

}  // namespace

void DamageScore::Show(Vec2 point, double damage, AttackType type) {
    if (damage < 0 || !CurrentUser::main().device.show_damage) return;
    auto* score = EmitOnField<DamageScore>("DamageScore", point);
    if (!score) return;
    const Look look = score->LookOf(type);
    score->txt_damage->set_text(damage > 0 ? CoinConverter::Convert(damage) : "");
    score->txt_critical->set_text(look.phrase ? Phrase(look.phrase) : "");
    score->txt_damage->color = score->txt_critical->color = look.color;
    // Every time, since the pool hands back numbers of every kind.
    const double scale = look.phrase ? 1 : kPlainScale;
    score->object().scale = {scale, scale};
    // A number that would float up behind the strips comes up below them, over the enemy.
    Vec2 place = point;
    if (const std::optional<double> ceiling = Ceiling(); ceiling && place.y > *ceiling - kHeadroom * scale) {
        place.y = *ceiling - kHeadroom * scale;
        score->object().SetWorldPosition(place);
    }
    TakePlace(*score, place);
    static size_t shown = 0;
    score->object().rotation = kFanDegrees[shown++ % std::size(kFanDegrees)];
    score->upright_->rotation = -score->object().rotation;
    score->Play();
}

void DamageScore::OnLoad(const TemplateNode& node) {
    AnimationEffect::OnLoad(node);
    normal_color_ = node.Colour("normal");
    knockback_dodge_color_ = node.Colour("dodge");
    critical_color_ = node.Colour("critical");
    super_critical_color_ = node.Colour("super-critical");
    ultra_critical_color_ = node.Colour("ultra-critical");
}

DamageScore::Look DamageScore::LookOf(AttackType type) const {
    switch (type) {
        case AttackType::attack:
            return {nullptr, normal_color_};
        case AttackType::knockback_dodge:
            return {"UI/wp_grade/param04", knockback_dodge_color_};
        case AttackType::critical:
            return {"atk/critical", critical_color_};
        case AttackType::ultra_critical:
            return {"hit/3/name", ultra_critical_color_};
        default:
            return {"atk/super_critical", super_critical_color_};
    }
}

}  // namespace ember
