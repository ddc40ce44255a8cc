/*
 * Opens the dialogs that tell the player a material is short and follows their button to the place
 * where it is earned. The fixture wraps the steps that the tests share: show a dialog, read its
 * texts by object name, tap the button and read the toast. One test sweeps the dialog variants on
 * both sides of their lock, and the others look at the tab that opens, at the dialog chosen for
 * spare copies, and at crystals. Pages stay open from one loop turn to the next unless they are
 * closed, so each turn ends with CloseAll.
 */
#include <gtest/gtest.h>

#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/equipment/copies_shortage.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/gear.h"
#include "game/gacha/entry.h"
#include "game/gacha/gacha_page.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/weapon_item.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using enum NotEnoughController;

class NotEnoughTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static NotEnoughPage* dialog() { return Opened<NotEnoughPage>(); }
    // Needs an open dialog, since the result of the look-up is used without a check. Callers come
    // here after Show or after asserting `dialog()`.
    static std::string TextOf(std::string_view name) {
        return dialog()->object().Find(name)->Get<Text>()->text();
    }
    // An absent or hidden toast reads as no text, so one comparison covers both "no toast" and
    // "this toast".
    static std::string Toast() {
        const Object* toast =
            UIAssistant::main().LayerOf(SafeAreaType::front_safe_area).Find("Toast/txt_message");
        return toast && toast->active() ? toast->Get<Text>()->text() : "";
    }
    void Show(NotEnoughController variant) {
        NotEnoughPage::Show(variant, ItemID::cash);
        Skip(1);
        // A failed assertion leaves this helper and not the test that called it, so the test goes
        // on to its next line.
        ASSERT_TRUE(dialog());
    }
    void Go() {
        Tap(dialog(), "btn_go");
        Skip(2);
    }
};

TEST_F(NotEnoughTest, EachDialogSaysItsPhrasesAndGoesWhereTheMaterialIsEarnedOnceThatIsOpen) {
    struct Case {
        NotEnoughController variant;
        const char* title;
        const char* descript;
        const char* go;
        // The first stage from which the way is open; 0 for one that is never locked.
        int open_from;
        // A plain function pointer, which is why the checks are lambdas without captures.
        bool (*arrived)();
    };
    const auto gacha = [] { return Opened<GachaPage>() != nullptr; };
    const auto defence = [] { return Opened<DefenceLevelSelectPage>() != nullptr; };
    const auto raid = [] { return Opened<HugeBossLevelSelectPage>() != nullptr; };
    for (const Case& shortage : {
             Case{WeaponSynthesis, "weapon/movepopup02/title", "weapon/movepopup02/msg",
                  "weapon/movepopup02/btn", 0, gacha},
             {WeaponDecompose, "weapon/movepopup03/title", "weapon/movepopup03/msg", "weapon/movepopup03/btn",
              0, gacha},
             {RingDecompose, "acc/mix_error/title", "acc/mix_error/msg", "gacha/ring/move", 0, gacha},
             {PendantDecompose, "acc/mix_error/title", "acc/mix_error/msg", "gacha/neck/move", 0, gacha},
             {SpecialDungeon01, "weapon/movepopup04/title", "weapon/movepopup04/msg",
              "weapon/movepopup04/btn", 41, defence},
             {SpecialDungeon02, "weapon/movepopup05/title", "weapon/movepopup05/msg",
              "weapon/movepopup05/btn", 41, defence},
             // The raid's own content, and not the play button's.
             {Feather, "weapon/movepopup06/title", "weapon/movepopup06/msg", "weapon/movepopup06/btn", 71,
              raid},
             {Medal, "weapon/movepopup07/title", "weapon/movepopup07/msg", "weapon/movepopup07/btn", 71,
              raid},
             {WeaponUpgrade, "weapon/movepopup08/title", "weapon/movepopup08/msg", "weapon/movepopup08/btn",
              41, [] { return Opened<BrotherDungeonPage>() != nullptr; }},
             {AccessoryUpgrade, "acc/goods_error", "acc/goods_error/msg", "dungeon/agit", 41,
              [] { return Opened<BrotherAgitPage>() != nullptr; }},
         }) {
        SCOPED_TRACE(shortage.title);
        // A locked way is tried at the last closed stage and at the first open one, for example 40
        // and then 41. A way that is never locked is tried once, at stage 1.
        const std::vector<int> stages =
            shortage.open_from > 0 ? std::vector{shortage.open_from - 1, shortage.open_from} : std::vector{1};
        for (const int stage : stages) {
            user().set_real_stage(stage);
            // After the try at the closed stage the dialog is still there, and the open stage is
            // tried from that same dialog. It therefore has to look at the stage when it is tapped
            // and not when it was shown.
            if (!dialog()) Show(shortage.variant);
            EXPECT_EQ(TextOf("txt_title"), Phrase(shortage.title));
            EXPECT_EQ(TextOf("txt_descript"), Phrase(shortage.descript));
            EXPECT_EQ(TextOf("txt_go"), Phrase(shortage.go));
            Go();
            // With an `open_from` of 0 this is true at stage 1, so such a case expects to arrive
            // and to see no toast.
            const bool open = stage >= shortage.open_from;
            EXPECT_EQ(shortage.arrived(), open) << stage;
            EXPECT_EQ(dialog() == nullptr, open) << "a locked way leaves the dialog open";
            EXPECT_EQ(Toast(), open ? "" : Phrase("lock/msg"));
        }
        // Takes away the page that was reached; left open, it would make the next case's `arrived`
        // true before its button was tapped.
        UIAssistant::main().CloseAll();
        Skip(3);
    }
}

TEST_F(NotEnoughTest, TheSummonsOpenOnTheTabThatTheyShowedLast) {
    // Makes the pendant tab the last one shown before everything is closed again.
    OpenGacha(GachaCategory::pendant);
    Skip(1);
    UIAssistant::main().CloseAll();
    Skip(1);
    for (const NotEnoughController variant : {RingDecompose, PendantDecompose, WeaponDecompose}) {
        Show(variant);
        Go();
        ASSERT_TRUE(Opened<GachaPage>());
        // The pendant tab is expected for the ring and the weapon dialogs too: the dialog's kind
        // does not choose the tab.
        EXPECT_EQ(Opened<GachaPage>()->object().Find("menu")->Get<TabStrip>()->current(),
                  static_cast<int>(GachaCategory::pendant));
        UIAssistant::main().CloseAll();
        Skip(1);
    }
}

TEST_F(NotEnoughTest, SpareCopiesAreAskedOfTheSummonsThatDealTheirKind) {
    struct Case {
        Gear gear;
        CopiesFor use;
        const char* title;
        const char* go;
    };
    // A weapon has two dialogs, one for copies to convert and one for copies to merge. The ring
    // and the pendant share their title, so only the button's text tells which of the two was
    // meant.
    for (const Case& shortage : {
             Case{{GearSlot::left_weapon, 1101},
                  CopiesFor::conversion,
                  "weapon/movepopup02/title",
                  "weapon/movepopup02/btn"},
             {{GearSlot::left_weapon, 1101},
              CopiesFor::merge,
              "weapon/movepopup03/title",
              "weapon/movepopup03/btn"},
             {{GearSlot::ring, 3001001}, CopiesFor::merge, "acc/mix_error/title", "gacha/ring/move"},
             {{GearSlot::pendant, 4001001}, CopiesFor::merge, "acc/mix_error/title", "gacha/neck/move"},
         }) {
        SCOPED_TRACE(shortage.go);
        ShowShortOfCopies(shortage.gear, shortage.use);
        Skip(1);
        ASSERT_TRUE(dialog());
        EXPECT_EQ(TextOf("txt_title"), Phrase(shortage.title));
        EXPECT_EQ(TextOf("txt_go"), Phrase(shortage.go));
        Go();
        EXPECT_TRUE(Opened<GachaPage>());
        EXPECT_FALSE(dialog());
        UIAssistant::main().CloseAll();
        Skip(1);
    }
}

TEST_F(NotEnoughTest, CrystalsLeadToTheConversionTabOrOnlyCloseWithoutTheDetailPage) {
    // No detail page is open here, so the button has no tab to turn to: it closes the dialog and
    // must not open a page.
    Show(WeaponMaxup);
    EXPECT_EQ(TextOf("txt_go"), Phrase("weapon/movepopup01/btn"));
    Go();
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(Opened<WeaponUpgradePage>());

    WeaponItem& sword = user()[1111];
    sword.set_real_count(1);
    // Opened on another tab than the expected one, so that the change to the conversion tab is the
    // button's doing.
    WeaponUpgradePage::Show(Gear::Of(sword), DetailTab::weapon_ability);
    Skip(1);
    Show(WeaponMaxup);
    Go();
    ASSERT_TRUE(Opened<WeaponUpgradePage>());
    EXPECT_EQ(Opened<WeaponUpgradePage>()->shown_tab(), DetailTab::weapon_conversion);
    EXPECT_FALSE(dialog());
}

}  // namespace
}  // namespace ember
