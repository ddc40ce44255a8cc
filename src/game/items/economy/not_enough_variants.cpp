// What each not-enough dialog says, where its Go leads, and what must be open for it to lead there.
#include "game/equipment/entry.h"
#include "game/gacha/entry.h"
#include "game/items/economy/not_enough_page.h"
#include "game/modes/entry.h"

namespace ember {
namespace {

// The phrases "<prefix>/title", "<prefix>/msg" and "<prefix>/btn".
Shortage Phrased(const std::string& prefix) {
    return {.title = prefix + "/title", .descript = prefix + "/msg", .go_caption = prefix + "/btn"};
}

// Leaves the equipment's detail page, if it is open, for a place that is open from `content` on.
Shortage ToMode(Shortage shortage, ContentID content, void (*open)()) {
    shortage.go = [open] {
        CloseEquipmentDetail();
        open();
    };
    shortage.content = content;
    return shortage;
}

// Spare copies come from the summons, which show the tab that they showed last.
Shortage ToGacha(Shortage shortage) {
    shortage.go = [] {
        CloseEquipmentDetail();
        OpenGacha();
    };
    return shortage;
}

Shortage Copies(std::string go_caption) {
    Shortage shortage = ToGacha({.title = "acc/mix_error/title", .descript = "acc/mix_error/msg"});
    shortage.go_caption = std::move(go_caption);
    return shortage;
}

}  // namespace

Shortage Shortage::Of(NotEnoughController variant) {
    using enum NotEnoughController;
    switch (variant) {
        case WeaponMaxup: {
            // The detail page's conversion tab turns spare copies into crystals; without the page there is
            // nowhere to go, and Go only closes.
            Shortage shortage = Phrased("weapon/movepopup01");
            shortage.go = [] { ShowWeaponConversion(); };
            return shortage;
        }
        case WeaponSynthesis:
            return ToGacha(Phrased("weapon/movepopup02"));
        case WeaponDecompose:
            return ToGacha(Phrased("weapon/movepopup03"));
        case RingDecompose:
            return Copies("gacha/ring/move");
        case PendantDecompose:
            return Copies("gacha/neck/move");
        case SpecialDungeon01:
            return ToMode(Phrased("weapon/movepopup04"), ContentID::play_menu, OpenDefence);
        case SpecialDungeon02:
            return ToMode(Phrased("weapon/movepopup05"), ContentID::play_menu, OpenDefence);
        case Feather:
            return ToMode(Phrased("weapon/movepopup06"), ContentID::huge_boss, OpenHugeBoss);
        case Medal:
            return ToMode(Phrased("weapon/movepopup07"), ContentID::huge_boss, OpenHugeBoss);
        case WeaponUpgrade:
            return ToMode(Phrased("weapon/movepopup08"), ContentID::play_menu, OpenBrotherDungeon);
        case AccessoryUpgrade:
            return ToMode(
                {.title = "acc/goods_error", .descript = "acc/goods_error/msg", .go_caption = "dungeon/agit"},
                ContentID::play_menu, OpenBrotherAgit);
    }
    return {};
}

}  // namespace ember
