#pragma once

#include "game/items/gacha_item.h"
#include "game/ui/controls.h"

namespace ember {

// A track's level, and its draws toward the next one.
class GachaLevelBar final : public Component {
public:
    void Show(const GachaItem& item);
    // Fills the bar once for each level since `level_before`.
    void Rise(const GachaItem& item, int level_before);

    // How full the bar of that level is, from 0 to 1.
    static double Progress(const GachaItem& item, const GachaSettingDesign& row);

private:
    void ShowTexts(const GachaItem& item);
    Routine Fill(const GachaItem* item, int level_before);

    Field<Text> txt_gacha_level{this, "txt_gacha_level"};
    Field<Slider> slr_gacha_level{this, "slr_gacha_level"};
    Field<Text> txt_gacha_exp{this, "txt_gacha_exp"};
};

}  // namespace ember
