#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/ids/content_id.h"
#include "game/items/economy/reward_item.h"
#include "game/ui/controls.h"

namespace ember {

// The not-enough dialogs, one for each material that runs short and the place where it is earned.
enum class NotEnoughController {
    WeaponMaxup,
    WeaponSynthesis,
    WeaponDecompose,
    RingDecompose,
    PendantDecompose,
    SpecialDungeon01,
    SpecialDungeon02,
    Feather,
    Medal,
    WeaponUpgrade,
    AccessoryUpgrade,
};

// A material that is short, and where it is earned: the dialog's three phrases, its way and its lock.
struct Shortage {
    static Shortage Of(NotEnoughController variant);

    std::string title;
    std::string descript;
    std::string go_caption;
    // Leads to where the material is earned; without it there is no Go button.
    std::function<void()> go;
    // While this content is locked, Go only says so and the dialog stays.
    std::optional<ContentID> content;
};

// Says that a material is short, and offers to go where it is earned.
class NotEnoughPage final : public Page {
public:
    static void Show(NotEnoughController variant, ItemID item);
    static void Show(const Shortage& shortage, ItemID item);
    // For what is short that is not goods: the copies of a weapon, ring or pendant.
    static void Show(NotEnoughController variant, const RewardItem& shown);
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
