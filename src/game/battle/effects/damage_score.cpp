#include "game/battle/effects/damage_score.h"

#include "engine/scene/template_registry.h"
#include "game/battle/on_field.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<DamageScore> kClass;

constexpr double kPlainScale = 0.8;
// Numbers in quick succession fan out, so that each can be read.
constexpr double kFanDegrees[] = {0, -22, 12, -11, 22};

}  // namespace

void DamageScore::Show(Vec2 point, double damage, AttackType type) {
    if (damage < 0 || !CurrentUser::main().device.show_damage) return;
    auto* score = EmitOnField<DamageScore>("DamageScore", point);
    if (!score) return;
    const Look look = score->LookOf(type);
    score->txt_damage->set_text(damage > 0 ? CoinConverter::Convert(damage) : "");
    score->txt_critical->set_text(look.phrase ? Phrase(look.phrase) : "");
    score->txt_damage->color = score->txt_critical->color = look.color;
    if (!look.phrase) score->object().scale = {kPlainScale, kPlainScale};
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
