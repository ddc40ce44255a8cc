/*
 * Spends copies and materials of one weapon and one ring, and checks that a trade goes through
 * whole or is refused with nothing taken. Tests put counts, levels and balances straight into the
 * shared CurrentUser, then call the trade functions or tap the detail page, which works on the
 * same player. Results in memory are compared at once, while stored rows and shortage pages are
 * read after Skip has let time pass. Where odds or gaps matter a chart row is edited, and since
 * that row is found by the ring's level, the level must be set first.
 */
#include <gmock/gmock.h>

#include "game/data/chart_assistant.h"
#include "game/equipment/accessory_upgrades.h"
#include "game/equipment/conversion.h"
#include "game/equipment/detail/merge_tab.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/entry.h"
#include "game/equipment/equipping.h"
#include "game/gacha/gacha_page.h"
#include "game/items/accessory_item.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/newbie_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

constexpr int kSword = 1101;
constexpr int kRing = 3001001;

class DetailTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static WeaponItem& sword() { return user()[kSword]; }
    static AccessoryItem& ring() { return user().GetAccessory(kRing); }
    // Copies used up by one conversion. The merge-tab test counts the ring's copies with it too,
    // so its sums hold only while the ring takes the same number.
    static int batch() { return sword().weapon_design().mix_count; }

    // Gives an empty string when no shortage page is open, so comparing with "" proves that a
    // refusal was silent.
    static std::string TitleOfShortage() {
        const NotEnoughPage* page = Opened<NotEnoughPage>();
        return page ? page->object().Find("txt_title")->Get<Text>()->text() : "";
    }

    // The ring's row at its level, changed for one test; `keep` false takes it out of the table.
    static void ChangeRingRow(int probability, bool keep = true) {
        AccessoryUpgradeMapper& chart = ChartAssistant::main().accessory_upgrade;
        const int grade = ring().accessory_design().grade;
        // The callback's result decides whether a row stays: rows of other grades or levels return
        // true untouched, and the ring's own row returns `keep`.
        EditRows(chart, [&](AccessoryUpgradeDesign& row) {
            const bool mine = row.grade == grade && row.level == ring().level();
            if (mine) row.probability = probability;
            return !mine || keep;
        });
    }

    // A ring at level 2 with two spare copies and its material exactly.
    static const AccessoryUpgradeDesign& PrepareRing(int probability) {
        // One copy is the ring itself and two are spare. The level goes in before the row is
        // edited, since ChangeRingRow picks the row by the ring's present level.
        ring().set_real_count(3);
        ring().set_level(2);
        ChangeRingRow(probability);
        const AccessoryUpgradeDesign& row = *ring().upgrade_design();
        // Set replaces the balance, so nothing is left over from an earlier case and one try
        // brings it to exactly 0.
        user().Set(static_cast<ItemID>(row.item_id), row.item_count);
        return row;
    }

    // The keys here and in StoredRing repeat the numbers of kSword and kRing, so they have to
    // change together.
    std::string StoredSword() const { return Stored(PlayerTable::user_weapon, "wp_1101"); }
    std::string StoredRing() const { return Stored(PlayerTable::user_accessory, "r_3001001"); }
    // std::stod throws on text that is no number, so this fits items whose amount has already been
    // stored.
    double StoredAmount(ItemID item) const {
        return std::stod(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(item))));
    }
};

TEST_F(DetailTest, ConversionTakesWholeBatchesAndStoresTheirGoodsWithTheirPrice) {
    // One copy to keep, two full batches and one left over. With a batch of 5 that would be 12
    // copies, of which two conversions take 10 and leave 2.
    sword().set_real_count(1 + 2 * batch() + 1);
    const Conversion two = ConversionOf(sword(), 2);
    // A free or empty conversion would let the balance checks below pass with nothing paid or
    // gained.
    ASSERT_GT(two.price.amount, 0);
    ASSERT_GT(two.amount, 0);
    user().Set(ItemID::weapon_upgrade, two.price.amount);
    user().Set(two.goods, 0);
    EXPECT_EQ(ConversionsAvailable(sword()), 2);

    ASSERT_TRUE(ConvertCopies(sword(), 5)) << "no more than the spare copies allow";
    EXPECT_EQ(sword().real_count(), 2);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], 0);
    EXPECT_EQ(user()[two.goods], two.amount);
    Skip(2);
    // The text holds level, copies and limit-breaks: still level 1, with 2 copies left.
    EXPECT_EQ(StoredSword(), "\"1,2,0\"");
    EXPECT_EQ(StoredAmount(ItemID::weapon_upgrade), 0);
    EXPECT_EQ(StoredAmount(two.goods), two.amount);
}

TEST_F(DetailTest, AConversionThatCannotBePaidChangesNothingAndSaysWhy) {
    // The way out of a shortage page can be locked by stage, and the second case follows it.
    user().set_real_stage(50);
    struct Case {
        int spare;
        double whetstones_short;
        const char* title;
        bool go_summons;
    };
    for (const Case& shortage : {Case{1, 1, "weapon/movepopup08/title", false},
                                 {batch() - 1, 0, "weapon/movepopup02/title", true}}) {
        // With a batch of 5, the first case owns 1 + 1 + 5 = 7 copies, 6 of them spare, enough for
        // one conversion that is one whetstone short. The second owns 1 + 4 = 5, 4 of them spare,
        // so ConvertCopies is asked for 0 and still has to say what is missing.
        sword().set_real_count(1 + shortage.spare + (shortage.whetstones_short > 0 ? batch() : 0));
        const Conversion all = ConversionOf(sword(), ConversionsAvailable(sword()));
        user().Set(ItemID::weapon_upgrade, all.price.amount - shortage.whetstones_short);
        // All balances are compared, so a refusal that took or granted some other item would show
        // as well.
        const auto before = std::pair(user().amounts(), sword().serialize());
        EXPECT_FALSE(ConvertCopies(sword(), ConversionsAvailable(sword())));
        EXPECT_EQ(std::pair(user().amounts(), sword().serialize()), before);
        Skip(1);
        EXPECT_EQ(TitleOfShortage(), Phrase(shortage.title));
        if (shortage.go_summons) {
            Tap(Opened<NotEnoughPage>(), "btn_go");
            Skip(1);
            EXPECT_TRUE(Opened<GachaPage>());
        }
        // Otherwise the next case could read its title from the page this one opened.
        UIAssistant::main().CloseAll();
        Skip(1);
    }
}

TEST_F(DetailTest, EveryUpgradeTryTakesItsPriceAndOnlyASuccessRaisesTheLevel) {
    struct Case {
        int probability;
        UpgradeTry result;
    };
    // What is shown as 100% is sure; below that a try may fail, and 1 of 10001 never wins.
    for (const Case& odds : {Case{10000, UpgradeTry::succeeded},
                             {10001, UpgradeTry::succeeded},
                             {1, UpgradeTry::failed},
                             {0, UpgradeTry::failed}}) {
        SCOPED_TRACE(odds.probability);
        // Kept by value, because the checks need the row that was paid for, while the ring's
        // upgrade_design() moves on with its level after a success.
        const AccessoryUpgradeDesign paid = PrepareRing(odds.probability);
        RecordedEvents events;
        ASSERT_EQ(TryUpgrade(ring()), odds.result) << "holding exactly the price is enough";
        const bool won = odds.result == UpgradeTry::succeeded;
        EXPECT_EQ(ring().level(), won ? 3 : 2);
        // A try uses one spare copy, 3 to 2, whether it wins or loses.
        EXPECT_EQ(ring().real_count(), 2);
        EXPECT_EQ(user()[static_cast<ItemID>(paid.item_id)], 0);
        ASSERT_FALSE(events.lines.empty());
        EXPECT_THAT(events.lines.back(), testing::HasSubstr(Format("result={0} use_goods={1} keep_goods=0",
                                                                   won ? 1 : 2, paid.item_count)))
            << "the row that was paid, not the next one";
    }
}

TEST_F(DetailTest, AnUpgradeThatCannotBeTriedTakesNothing) {
    struct Case {
        const char* why;
        // A plain function pointer, so the preparations capture nothing and reach the player
        // through the fixture's static methods.
        void (*prepare)();
        bool says_so;
    };
    for (const Case& refusal : {
             Case{"a material short", [] { user().Add(ItemID::accessory_upgrade, -1); }, true},
             {"no spare copy", [] { ring().set_real_count(1); }, false},
             {"not owned", [] { ring().set_real_count(0); }, false},
             {"at the last level", [] { ring().set_level(ring().last_level()); }, false},
         }) {
        SCOPED_TRACE(refusal.why);
        PrepareRing(10000);
        // A large balance keeps the material from being the reason to refuse. The first case alone
        // goes back to the exact price, which its preparation then brings one short.
        user().Set(ItemID::accessory_upgrade, 1e6);
        if (refusal.says_so) user().Set(ItemID::accessory_upgrade, ring().upgrade_design()->item_count);
        // Runs last, because PrepareRing would put back the copies and the level that it changes.
        refusal.prepare();
        const auto before = std::pair(user().amounts(), ring().serialize());
        EXPECT_EQ(TryUpgrade(ring()), UpgradeTry::refused);
        EXPECT_EQ(std::pair(user().amounts(), ring().serialize()), before);
        Skip(1);
        EXPECT_EQ(TitleOfShortage(), refusal.says_so ? Phrase("acc/goods_error") : "");
        UIAssistant::main().CloseAll();
        Skip(1);
    }

    ExpectErrors errors;
    PrepareRing(10000);
    user().Set(ItemID::accessory_upgrade, 1e6);
    // The row is removed after PrepareRing, which dereferences upgrade_design() and so needs it in
    // the table. The probability of 0 goes with the row.
    ChangeRingRow(0, /*keep=*/false);
    const auto before = std::pair(user().amounts(), ring().serialize());
    EXPECT_FALSE(CanUpgrade(ring())) << "a level without its row is not for sale";
    EXPECT_EQ(TryUpgrade(ring()), UpgradeTry::refused);
    EXPECT_EQ(std::pair(user().amounts(), ring().serialize()), before);
}

TEST_F(DetailTest, EachKindOpensOnItsOwnLastTab) {
    // A tab that cannot be found counts as not shown, like one that is switched off.
    const auto shown = [](const char* tab) {
        const Object* toggle = Opened<WeaponUpgradePage>()->object().Find(tab);
        return toggle && toggle->active();
    };
    const auto current = [] {
        return Opened<WeaponUpgradePage>()->object().Find("tabs")->Get<TabStrip>()->current();
    };
    WeaponUpgradePage::Show({GearSlot::left_weapon, kSword});
    Skip(1);
    EXPECT_TRUE(shown("tab_wp_conversion"));
    EXPECT_FALSE(shown("tab_acc_merge"));
    WeaponUpgradePage::ShowTab(DetailTab::weapon_merge);
    // The request is not kept for later either: the ring below still opens on accessory_ability.
    WeaponUpgradePage::ShowTab(DetailTab::accessory_merge);
    EXPECT_EQ(current(), static_cast<int>(DetailTab::weapon_merge)) << "a weapon has no accessory tabs";

    WeaponUpgradePage::Show({GearSlot::ring, kRing});
    Skip(1);
    EXPECT_FALSE(shown("tab_wp_conversion"));
    EXPECT_TRUE(shown("tab_acc_merge"));
    EXPECT_EQ(current(), static_cast<int>(DetailTab::accessory_ability));
    WeaponUpgradePage::ShowTab(DetailTab::accessory_merge);

    // Closing must not lose the choices: the sword then returns to weapon_merge and the ring to
    // accessory_merge, each by its own memory.
    CloseEquipmentDetail();
    Skip(1);
    WeaponUpgradePage::Show({GearSlot::left_weapon, kSword});
    Skip(1);
    EXPECT_EQ(current(), static_cast<int>(DetailTab::weapon_merge));
    WeaponUpgradePage::Show({GearSlot::ring, kRing});
    Skip(1);
    EXPECT_EQ(current(), static_cast<int>(DetailTab::accessory_merge));
}

TEST_F(DetailTest, TheMergeTabMergesTheChosenAmountAndStoresBothPieces) {
    ring().set_real_count(1 + 2 * batch() + 1);
    WeaponUpgradePage::Show({GearSlot::ring, kRing});
    Skip(1);
    WeaponUpgradePage::ShowTab(DetailTab::accessory_merge);
    Skip(1);
    WeaponUpgradePage* page = Opened<WeaponUpgradePage>();
    // Two batches are spare. The decrease leaves one chosen, so the first tap merges one batch and
    // the second tap the other.
    Tap(page, "btn_decrease");
    Tap(page, "btn_merge");
    Tap(page, "btn_merge");
    Skip(15);
    // Merged copies come back as this other accessory: two batches give two copies of it, stored
    // as level 1 with 2 copies.
    const int next = ring().accessory_design().synthesis_reward_id;
    EXPECT_EQ(ring().real_count(), 2) << "the second tap merges the batch that is left";
    EXPECT_EQ(Stored(PlayerTable::user_accessory, "r_3001001"), "\"1,2\"");
    EXPECT_EQ(Stored(PlayerTable::user_accessory, Format("r_{0}", next)), "\"1,2\"");

    Tap(page, "btn_merge");
    Skip(1);
    EXPECT_EQ(TitleOfShortage(), Phrase("acc/mix_error/title")) << "no batch is left";
    EXPECT_EQ(ring().real_count(), 2);

    // The material's picture is dark once no copy is spare.
    const auto material = [page] {
        // The search can also return merge tabs that are not on screen, so only the active one is
        // read.
        for (const MergeTab* tab : page->object().GetAllInChildren<MergeTab>()) {
            if (tab->object().active()) return tab->object().Find("material/img_icon")->Get<Image>()->color;
        }
        // Neither check below expects this colour, so having no active tab fails both.
        return Color{1, 0, 0};
    };
    // Two copies are left, so one is still spare.
    EXPECT_EQ(material(), Color{});
    ring().set_real_count(1);
    user().refreshed.Raise();
    Skip(1);
    EXPECT_EQ(material(), (Color{0, 0, 0}));
}

TEST_F(DetailTest, TheBeginnerStepOfAMergeCountsTheWeaponWhoseCopiesWereMerged) {
    const NewbieDesign* step = ChartAssistant::main().newbie.FindIf([](const NewbieDesign& row) {
        return row.newbie_type == static_cast<int>(NewbieType::decompose_weapon);
    });
    ASSERT_TRUE(step);
    // The merge below counts only if the table's step names the sword, so that is settled first.
    ASSERT_EQ(step->link_id, kSword);
    user().newbie_item().StartStep(step->id);
    // One batch is spare, so the single tap leaves 1 copy and adds 1 to the step, however many
    // copies the batch takes.
    sword().set_real_count(1 + batch());

    // As the step's hint opens it: the sword's merge tab.
    OpenEquipmentPage();
    Skip(1);
    ShowWeaponInEquipment(kSword, static_cast<int>(DetailTab::weapon_merge));
    Skip(1);
    Tap(Opened<WeaponUpgradePage>(), "btn_merge");
    EXPECT_EQ(sword().real_count(), 1);
    EXPECT_EQ(user().newbie_item().count(), 1);
}

TEST_F(DetailTest, AWornWeaponIsEquippedAgainButAWornRingIsNot) {
    int changes = 0;
    const Subscription counting = user().refreshed.Subscribe([&] { ++changes; });
    // Both pieces are owned, so a refusal cannot come from a missing copy.
    sword().set_real_count(1);
    ring().set_real_count(1);
    Equip({GearSlot::left_weapon, kSword});
    Equip({GearSlot::ring, kRing});
    // The sword's Equip raises refreshed once and the ring's adds nothing.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace ember
