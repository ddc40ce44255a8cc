#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/ids/content_id.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// A material that is short, and where it is earned. The phrases are "<phrases>/title", "<phrases>/msg" and,
// for the Go button, "<phrases>/btn".
struct Shortage {
    std::string phrases;
    // Leads to where the material is earned; without it there is no Go button.
    std::function<void()> go;
    // While this content is locked, Go only says so.
    std::optional<ContentID> content;
    // The Go button's phrase, where it is not "<phrases>/btn".
    std::string go_phrase;
};

// Says that a material is short, and offers to go where it is earned.
class NotEnoughPage final : public Page {
public:
    static constexpr const char* kWeaponMaxup = "weapon/movepopup01";
    static constexpr const char* kWeaponUpgrade = "weapon/movepopup08";
    static constexpr const char* kAccessoryUpgrade = "acc/goods_error";
    static constexpr const char* kSpecialDungeon01 = "weapon/movepopup04";
    static constexpr const char* kSpecialDungeon02 = "weapon/movepopup05";
    static constexpr const char* kFeather = "weapon/movepopup06";
    static constexpr const char* kMedal = "weapon/movepopup07";

    static void Show(const Shortage& shortage, ItemID item);
    // For what is short that is not goods: the copies of a weapon, ring or pendant.
    static void Show(const Shortage& shortage, const RewardItem& shown);

private:
    void Bind() override;
    void OnClickGo();

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Cell<RewardItem>> item_{this, "item"};
    Field<Button> btn_ok{this, "btn_ok"};
    Field<Button> btn_go{this, "btn_go"};
    Field<Text> txt_go{this, "btn_go/txt_go"};
    Shortage shortage_;
};

}  // namespace ember
