/*
 * Dresses the three layers of the landscape and blends them between day and night. Setup takes the
 * light from the player's stage; later changes come through a signal that is heard only while the
 * field is enabled, and fade in.
 */
#include "game/battle/field/battle_field.h"

#include "engine/scene/template_registry.h"
#include "game/core/project.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<BattleField> kClass;

constexpr int kStagesPerBlock = 10;
constexpr double kFadeSeconds = 0.35;

}  // namespace

BattleField::BgType BattleField::GetBGType(int stage) {
    // Stages 1 to 10 give 0 and are day, 11 to 20 give 1 and are night, 21 gives 2 and is day
    // again.
    return std::max(stage - 1, 0) / kStagesPerBlock % 2 == 1 ? BgType::night : BgType::day;
}

void BattleField::Setup(const Pictures& pictures) {
    far_->Setup(pictures.day_sky, pictures.night_sky);
    hills_->Setup(pictures.day_sky + "_hills", pictures.night_sky + "_hills");
    way->Setup(pictures.day_floor, pictures.night_floor);
    type_ = GetBGType(CurrentUser::main().stage());
    SetDarkness(type_ == BgType::night ? 1 : 0);
    SetVisible(true);
}

void BattleField::SetupMode(const std::string& sky, const std::string& floor) {
    // Setup picks the light by the player's stage, so the day must be set after it.
    Setup({sky, floor, "", ""});
    type_ = BgType::day;
    SetDarkness(0);
}

void BattleField::OnEnable() {
    on_change_ = Project::on_field_bg_change.Subscribe([this] { BGChange(); });
}

void BattleField::BGChange() {
    type_ = type_ == BgType::day ? BgType::night : BgType::day;
    fade_.Stop();
    // Starting from the current darkness lets a change in mid-fade turn round without a jump.
    fade_ = TweenValue(*this, darkness_, type_ == BgType::night ? 1.0 : 0.0, {kFadeSeconds, Ease::linear},
                       [this](double darkness) { SetDarkness(darkness); });
}

void BattleField::SetDarkness(double darkness) {
    darkness_ = far_->darkness = hills_->darkness = way->darkness = darkness;
}

}  // namespace ember
