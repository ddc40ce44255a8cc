#include "game/gacha/widgets/gacha_level_bar.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"

namespace ember {
namespace {

const ComponentClass<GachaLevelBar> kClass;

}  // namespace

double GachaLevelBar::Progress(const GachaItem& item, const GachaSettingDesign& row) {
    // A level that asks for no draws is full at once.
    if (item.exp() >= row.last_count || row.last_count <= row.start_count) return 1;
    return std::clamp(static_cast<double>(item.exp() - row.start_count) / (row.last_count - row.start_count),
                      0.0, 1.0);
}

void GachaLevelBar::Show(const GachaItem& item) {
    StopAllRoutines();
    ShowTexts(item);
    slr_gacha_level->set_value(Progress(item, item.setting_design()));
}

void GachaLevelBar::Rise(const GachaItem& item, int level_before) {
    StopAllRoutines();
    ShowTexts(item);
    if (item.level() > level_before) object().Get<ClipPlayer>()->Play("level_up");
    Start(Fill(&item, level_before));
}

void GachaLevelBar::ShowTexts(const GachaItem& item) {
    const GachaSettingDesign& row = item.setting_design();
    txt_gacha_level->set_text(Phrase("UI/gacha/dia_level", row.level));
    txt_gacha_exp->set_text(
        Format("{0}/{1}", item.limit_exp() - row.start_count, row.last_count - row.start_count));
}

Routine GachaLevelBar::Fill(const GachaItem* item, int level_before) {
    const int level = item->level();
    if (level == std::ssize(item->setting_designs())) co_return slr_gacha_level->set_value(1);

    for (const GachaSettingDesign& row : item->setting_designs()) {
        if (row.level < level_before || row.level > level) continue;
        const double from = slr_gacha_level->value();
        const double to = Progress(*item, row);
        // A bar that is as full as it will be, or fuller, has nothing to animate.
        if (to > from) {
            co_await TweenValue(*this, from, to, {.seconds = to - from, .ease = Ease::linear},
                                [this](double value) { slr_gacha_level->set_value(value); });
        }
        slr_gacha_level->set_value(to);
        // A level that has been passed empties the bar for the next one.
        if (item->exp() > row.last_count) slr_gacha_level->set_value(0);
    }
}

}  // namespace ember
