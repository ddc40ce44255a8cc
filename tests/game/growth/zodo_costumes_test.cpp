/*
 * Checks the costume tab of the hangar: buying with gems, levelling with cogs, wearing, looking
 * closely, and the rule that nothing works until all four parts are owned. Prepare writes the
 * player's state to memory and storage, recomputes the bonuses and opens the tab; the helpers then
 * find a costume's row, scrolling if they must. Expected costs are worked out from the chart by
 * Paid and Cost, apart from the game's own price functions, so the two can be compared. Refusals
 * are checked in memory, on the row and in the stored tables.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/enum_names.h"
#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/core/atlas_assistant.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/growth/common/zodo_descript_page.h"
#include "game/growth/entry.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/growth/hangar/hangar_page.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/short_of_cash/shop_ads_page.h"
#include "game/ui/widgets/item_counter.h"
#include "game/ui/widgets/tab_strip.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

constexpr int kCostumeTab = 2;

class ZodoCostumesTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static ZodoCostumeItem& costume(ZodoCostumeID id) { return user()[id]; }
    static const ZodoCostumeDesign& Row(ZodoCostumeID id) {
        return ChartAssistant::main().zodo_costume.At(static_cast<int>(id));
    }
    // Read from the curve itself: the cogs paid so far at `level`.
    static double Paid(ZodoCostumeID id, int level) {
        // The curve is read from level 1 up, so level 0, a costume not owned, counts as nothing
        // paid.
        if (level < 1) return 0;
        const ZodoCostumeDesign& row = Row(id);
        // The curve holds running totals as a scale that is multiplied by the costume's own cost.
        // The costume's column number counts from 1 and the array from 0, so column 1 reads ct[0].
        return ChartAssistant::main().zodo_ct.At(level).ct.at(row.link_upgrade_ct - 1) * row.upgrade_max_cost;
    }

    // What the levels from `from` to `to` cost: whole cogs, as the curve's scales are whole.
    static double Cost(ZodoCostumeID id, int from, int to) {
        // Subtracting two scaled doubles can leave a tiny rest, for example 149.99999999997 in
        // place of 150. Rounding removes it, so that a balance can be compared for equality.
        return std::round(Paid(id, to) - Paid(id, from));
    }

    // A player at the hangar's stage with `parts` of the four, the costume at `level` and the goods in hand,
    // stored as such, and the costume tab open.
    void Prepare(int parts, ZodoCostumeID id, int level, double gems, double cogs) {
        const ContentLockDesign& lock = ChartAssistant::main().content_lock.At(ContentID::zodo);
        user().set_real_stage(static_cast<int>(lock.lock_value));
        int given = 0;
        // Hands out parts in enum order and takes the others away, so a second Prepare leaves none
        // from the first. With 3, the counter passes for 0, 1 and 2, and the fourth part stays
        // missing.
        for (const auto& [part, name] : EnumNames(PartsID{})) user().Set(part, given++ < parts);
        costume(id).set_level(level);
        // Every setup starts with costume 1 worn, which the tests rely on when they check that a
        // purchase or a refusal left the choice alone.
        user().set_zodo_costume_id(1);
        user().Set(ItemID::cash, gems);
        user().Set(ItemID::special_dungeon_02, cogs);
        // A level of 0 queues nothing of itself.
        TableParam zodo = user().zodo_param;
        // The level is written into a copy of the table's values and saved explicitly, so the
        // stored column is correct even where the level is 0.
        zodo.Set(costume(id).key(), level);
        Save({PlayerTable::user_inventory, {PlayerTable::user_zodo, zodo}, PlayerTable::user_profile});
        // The bonuses depend on the parts just set, so they are recomputed before the page draws
        // its texts.
        AbilityAssistant::main().Refresh();
        Skip(1);
        // A page left open by an earlier Prepare would still show the old state, so everything is
        // closed and the hangar is built again.
        UIAssistant::main().CloseAll();
        OpenHangarPage();
        Skip(0.5);
        page().Find("tabs")->Get<TabStrip>()->Choose(kCostumeTab);
        Skip(0.5);
    }

    static Object& page() {
        HangarPage* hangar = Opened<HangarPage>();
        if (!hangar) throw std::runtime_error("the hangar is not open");
        return hangar->object();
    }
    // Rows exist for the costumes in view, so one that is not found is scrolled to and looked for
    // again before giving up. The scroll may hand rows to other costumes, so references taken
    // earlier should not be kept across a call.
    static Object& Cell(ZodoCostumeID id) {
        // The namespace is spelled out because this function has the same name as the class
        // template and would hide it.
        for (auto* cell : page().GetAllInChildren<ember::Cell<ZodoCostumeID>>()) {
            if (cell->object().active() && cell->item() == id) return cell->object();
        }
        // Costume ids count from 1 and list positions from 0.
        page().Find("costume")->Find("scroll")->Get<ListView>()->JumpTo(static_cast<int>(id) - 1);
        for (auto* cell : page().GetAllInChildren<ember::Cell<ZodoCostumeID>>()) {
            if (cell->object().active() && cell->item() == id) return cell->object();
        }
        throw std::runtime_error("no row shows the costume");
    }
    static Object& PartOf(ZodoCostumeID id, std::string_view name) {
        Object* part = Cell(id).Find(name);
        if (!part) throw std::runtime_error("the row has no " + std::string(name));
        return *part;
    }
    static Button& ButtonOf(ZodoCostumeID id, std::string_view name) {
        return *PartOf(id, name).Get<Button>();
    }
    static std::string TextOf(ZodoCostumeID id, std::string_view name) {
        return PartOf(id, name).Get<Text>()->text();
    }
    static bool Shown(ZodoCostumeID id, std::string_view name) { return PartOf(id, name).active(); }

    // Builds the whole line with its colour tags, so a comparison covers the markup as well as the
    // name and the bonus.
    static std::string AbilityLine(ZodoCostumeID id, const std::string& bonus) {
        return Format("<color=#FBDB00>{0}</color>   <color=#FFFFFF>{1}</color>", costume(id).GetAbilityName(),
                      bonus);
    }

    double StoredNumber(PlayerTable table, const std::string& column) const {
        const std::string stored = Stored(table, column);
        // A costume never saved reads as "null" and counts as level 0.
        return stored == "null" ? 0 : std::stod(stored);
    }
};

// With three parts of four the costumes can be seen but not bought, levelled or worn, and give nothing; the
// fourth part opens them all at once.
TEST_F(ZodoCostumesTest, WithoutTheWholeMechTheButtonsAreGreyAndTheBonusesNothing) {
    using enum ZodoCostumeID;
    // Set before Prepare, so the page is opened with costume 3 already owned and draws its level
    // and bonus.
    costume(cs_03).set_level(2);
    // Gems and cogs are far more than enough, so the grey buttons and the refusals below can come
    // only from the missing part.
    Prepare(3, cs_02, 0, 1e9, 1e12);
    EXPECT_TRUE(page().Find("locked_note")->active());
    EXPECT_TRUE(Shown(cs_02, "btn_purchase"));
    EXPECT_FALSE(ButtonOf(cs_02, "btn_purchase").IsInteractable());
    EXPECT_FALSE(Shown(cs_02, "btn_levelup"));
    EXPECT_TRUE(Shown(cs_01, "btn_levelup"));
    EXPECT_FALSE(ButtonOf(cs_01, "btn_levelup").IsInteractable());
    EXPECT_FALSE(Shown(cs_03, "btn_equip")) << "owned, not worn, but the mech is not whole";
    EXPECT_TRUE(Shown(cs_01, "img_equip"));
    EXPECT_EQ(TextOf(cs_02, "txt_name"), costume(cs_02).name());
    EXPECT_EQ(TextOf(cs_03, "txt_name"), "Lv.2 " + costume(cs_03).name());
    // The text is built for a bonus of 0, while the same call without an argument, used once the
    // mech is whole, gives the costume's real bonus.
    EXPECT_EQ(TextOf(cs_03, "txt_ability"), AbilityLine(cs_03, costume(cs_03).GetAbilityText(0.0)));
    EXPECT_EQ(costume(cs_03).GetAbility(), 0);

    // The three actions are called directly, as a grey button alone would not prove that the
    // functions refuse.
    EXPECT_FALSE(BuyZodoCostume(cs_02));
    EXPECT_FALSE(LevelUpZodoCostume(cs_01));
    EXPECT_FALSE(WearZodoCostume(cs_03));
    Skip(1);
    EXPECT_EQ(costume(cs_02).level(), 0);
    EXPECT_EQ(costume(cs_01).level(), 1);
    EXPECT_EQ(user().zodo_costume_id(), 1);
    EXPECT_EQ(user()[ItemID::cash], 1e9);
    EXPECT_EQ(Stored(PlayerTable::user_zodo, "costume"), "1");

    // This is the part that Prepare(3, ...) held back. The bonuses are recomputed first and the
    // counters refreshed after, so that the rows redraw from the new values.
    user().Set(PartsID::parts_leg, true);
    AbilityAssistant::main().Refresh();
    ItemCounter::refresh.Raise();
    EXPECT_FALSE(page().Find("locked_note")->active());
    EXPECT_TRUE(ButtonOf(cs_02, "btn_purchase").IsInteractable());
    EXPECT_TRUE(ButtonOf(cs_01, "btn_levelup").IsInteractable());
    EXPECT_TRUE(Shown(cs_03, "btn_equip"));
    EXPECT_GT(costume(cs_03).GetAbility(), 0);
    EXPECT_EQ(TextOf(cs_03, "txt_ability"), AbilityLine(cs_03, costume(cs_03).GetAbilityText()));
}

// Exactly the price buys the costume, without wearing it or showing anything; one gem less offers gems.
TEST_F(ZodoCostumesTest, ExactlyThePriceBuysTheCostumeAndOneGemLessOffersTheShop) {
    using enum ZodoCostumeID;
    const double price = Row(cs_02).purchase_count;
    // The amounts below are held in gems, so the test makes sense only while the chart prices this
    // costume in them.
    ASSERT_EQ(Row(cs_02).purchase_id, ItemID::cash);
    Prepare(4, cs_02, 0, price, 0);
    EXPECT_TRUE(ButtonOf(cs_02, "btn_purchase").IsInteractable());

    // Recording starts after the setup, right before the click whose lines are examined.
    RecordedEvents events;
    ButtonOf(cs_02, "btn_purchase").Click();
    EXPECT_EQ(costume(cs_02).level(), 1);
    EXPECT_EQ(user()[ItemID::cash], 0);
    EXPECT_EQ(user().zodo_costume_id(), 1) << "bought is not worn";
    EXPECT_FALSE(Opened<ZodoDescriptPage>());
    EXPECT_FALSE(Opened<ShopAdsPage>());
    EXPECT_FALSE(Shown(cs_02, "btn_purchase"));
    EXPECT_TRUE(Shown(cs_02, "btn_levelup"));
    EXPECT_TRUE(Shown(cs_02, "btn_equip"));
    EXPECT_EQ(TextOf(cs_02, "txt_name"), "Lv.1 " + costume(cs_02).name());
    // The first number is the costume and the second how many were bought. The detailed line below
    // adds the balance left, 0, and the gems used.
    EXPECT_THAT(events.lines, testing::Contains("zodo_costume 2=1"));
    EXPECT_THAT(events.lines,
                testing::Contains(testing::AllOf(
                    testing::StartsWith("log_zodo_costume char_lv="),
                    testing::HasSubstr(" costume_id=2 keep_goods=0 use_goods=" + fmt::to_string(price)))));
    Skip(2);
    EXPECT_EQ(StoredNumber(PlayerTable::user_zodo, "cs_02"), 1);
    EXPECT_EQ(StoredNumber(PlayerTable::user_inventory, "i_1"), 0);
    EXPECT_EQ(Stored(PlayerTable::user_zodo, "costume"), "1");

    // The gems are spent, so the shortage is tried on the next costume with a balance one below
    // its price.
    const double dearer = Row(cs_03).purchase_count;
    user().Set(ItemID::cash, dearer - 1);
    ItemCounter::refresh.Raise();
    // A shortage leaves the button usable, unlike a missing part: the click has to get through in
    // order to open the shop.
    EXPECT_TRUE(ButtonOf(cs_03, "btn_purchase").IsInteractable()) << "a tap is told why";
    ButtonOf(cs_03, "btn_purchase").Click();
    EXPECT_TRUE(Opened<ShopAdsPage>());
    EXPECT_EQ(costume(cs_03).level(), 0);
    EXPECT_EQ(user()[ItemID::cash], dearer - 1);
    // Time passes before the stored level is read, so a purchase saved late by mistake would still
    // be seen.
    Skip(2);
    EXPECT_EQ(StoredNumber(PlayerTable::user_zodo, "cs_03"), 0);
}

// Each level costs the curve's difference, exactly that is enough, a cog less leads to the defence, and the
// last level says so and takes no more.
TEST_F(ZodoCostumesTest, LevelsClimbTheCurveToTheLast) {
    using enum ZodoCostumeID;
    // Exactly the amount shown pays any level of any costume, and leaves no speck of a cog behind.
    for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) {
        // Stops before the last level, as the final step goes from max_level - 1 to max_level and
        // there is none after it.
        for (int level = 1; level < Row(id).max_level; ++level) {
            const double price = costume(id).GetPrice(level, level + 1);
            // A price with a fraction would let a displayed amount differ from the one charged, so
            // a player holding the number shown could be refused or keep a rest.
            ASSERT_EQ(price, std::round(price)) << name << " at " << level;
        }
    }
    // Worked out from the curve as the total paid at level 2 less the total at level 1, then held
    // against the price the game itself gives.
    const double first = Cost(cs_04, 1, 2);
    ASSERT_GT(first, 0);
    Prepare(4, cs_04, 1, 0, first);
    EXPECT_EQ(ZodoCostumeLevelPrice(cs_04).item, ItemID::special_dungeon_02);
    EXPECT_EQ(ZodoCostumeLevelPrice(cs_04).amount, first);
    EXPECT_EQ(TextOf(cs_04, "btn_levelup/txt_levelup"), "Level Up (+1)");

    RecordedEvents events;
    ButtonOf(cs_04, "btn_levelup").Click();
    EXPECT_EQ(costume(cs_04).level(), 2);
    EXPECT_EQ(user()[ItemID::special_dungeon_02], 0);
    EXPECT_EQ(TextOf(cs_04, "txt_name"), "Lv.2 " + costume(cs_04).name());
    EXPECT_THAT(events.lines, testing::Contains("zodo_costume_up 4=1"));
    EXPECT_THAT(events.lines,
                testing::Contains(testing::HasSubstr(" costume_id=4 costume_lv=2 keep_goods=0 use_goods=" +
                                                     fmt::to_string(first))));

    // The first click spent the whole balance, so this one meets 0 cogs. The level must stay at 2
    // both in memory and after the save.
    ButtonOf(cs_04, "btn_levelup").Click();
    EXPECT_TRUE(Opened<NotEnoughPage>()) << "the cogs' pop-up leads to the defence";
    EXPECT_EQ(costume(cs_04).level(), 2);
    Skip(2);
    EXPECT_EQ(StoredNumber(PlayerTable::user_zodo, "cs_04"), 2);
    EXPECT_EQ(StoredNumber(PlayerTable::user_inventory, "i_202"), 0);

    const int last = Row(cs_04).max_level;
    const double final_step = Cost(cs_04, last - 1, last);
    // Jumps to one level below the last with exactly the final price in hand; it also closes the
    // pop-up opened by the shortage above.
    Prepare(4, cs_04, last - 1, 0, final_step);
    ButtonOf(cs_04, "btn_levelup").Click();
    EXPECT_EQ(costume(cs_04).level(), last);
    EXPECT_EQ(user()[ItemID::special_dungeon_02], 0);
    EXPECT_EQ(TextOf(cs_04, "btn_levelup/txt_levelup"), "Level Up (MAX)");
    EXPECT_EQ(TextOf(cs_04, "btn_levelup/txt_price"), "Max Level");
    EXPECT_FALSE(ButtonOf(cs_04, "btn_levelup").IsInteractable());
    // Plenty of cogs rule out a shortage, so the refusal shows the cap at work.
    user().Add(ItemID::special_dungeon_02, 1e12);
    EXPECT_FALSE(LevelUpZodoCostume(cs_04));
    EXPECT_EQ(costume(cs_04).level(), last);
}

// Wearing is free and saved at once; only a mech that is fighting is rebuilt, and the worn one is left be.
TEST_F(ZodoCostumesTest, WearingSavesTheChoiceAndRebuildsOnlyACombinedMech) {
    using enum ZodoCostumeID;
    // A second owned costume is needed later, when a combined mech changes from 6 to 5.
    costume(cs_05).set_level(1);
    Prepare(4, cs_06, 1, 0, 0);
    // Keeps every swap event in order with its argument, so both an extra event and a wrong value
    // show in one comparison.
    std::vector<bool> swaps;
    const Subscription watching =
        Project::on_swap_zodo.Subscribe([&](bool equip) { swaps.push_back(equip); });

    // While the parts are apart the choice is saved and the rows change their marks, but no swap
    // may be announced.
    AbilityAssistant::main().is_zodo_combine = false;
    ButtonOf(cs_06, "btn_equip").Click();
    EXPECT_EQ(user().zodo_costume_id(), 6);
    EXPECT_TRUE(swaps.empty()) << "the parts take the look when they next combine";
    EXPECT_TRUE(Shown(cs_06, "img_equip"));
    EXPECT_FALSE(Shown(cs_06, "btn_equip"));
    EXPECT_TRUE(Shown(cs_01, "btn_equip"));
    EXPECT_FALSE(Shown(cs_01, "img_equip"));
    Skip(2);
    EXPECT_EQ(Stored(PlayerTable::user_zodo, "costume"), "6");

    AbilityAssistant::main().is_zodo_combine = true;
    // Wearing the same costume again is refused before any event. The list checked below would
    // otherwise hold two entries.
    EXPECT_FALSE(WearZodoCostume(cs_06)) << "worn already";
    ButtonOf(cs_05, "btn_equip").Click();
    // The single true tells listeners that the swap comes from putting on a costume.
    EXPECT_EQ(swaps, std::vector<bool>{true});
    EXPECT_FALSE(WearZodoCostume(cs_02)) << "not owned";
    Skip(2);
    EXPECT_EQ(Stored(PlayerTable::user_zodo, "costume"), "5");
    EXPECT_EQ(user()[ItemID::cash], 0);
}

// Looking opens the picture big, greyed while the costume is not owned, with no offer to wear it.
TEST_F(ZodoCostumesTest, LookingShowsThePictureWithoutAnOfferToWear) {
    using enum ZodoCostumeID;
    // Covers both looks: costume 2, set to level 0 in each pass, and costume 1, which the player
    // owns from the start.
    for (const auto [id, owned] : {std::pair{cs_02, false}, {cs_01, true}}) {
        // Three parts are given on purpose: looking must work even while the mech is not whole.
        Prepare(3, cs_02, 0, 0, 0);
        ButtonOf(id, "btn_search").Click();
        Skip(0.5);
        ZodoDescriptPage* look = Opened<ZodoDescriptPage>();
        ASSERT_TRUE(look);
        Object& dialog = look->object();
        EXPECT_EQ(dialog.Find("txt_name")->Get<Text>()->text(), costume(id).name());
        EXPECT_EQ(dialog.Find("img_zodo_on")->active(), owned);
        EXPECT_EQ(dialog.Find("img_zodo_off")->active(), !owned);
        // Compared in both passes, so the picture must be set even when the costume is not owned
        // and this image is hidden. The id is padded to two digits, so costume 2 gives "zodo_02".
        EXPECT_EQ(dialog.Find("img_zodo_on")->Get<Image>()->sprite(),
                  AtlasAssistant::GetThumbnail(Format("zodo_{0:00}", static_cast<int>(id))));
        EXPECT_FALSE(dialog.Find("equipment")->active());
    }
}

}  // namespace
}  // namespace ember
