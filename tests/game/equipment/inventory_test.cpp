/*
 * Drives the bag, the box openings and the alloy on a test player, and checks balances in memory,
 * what was stored and what the open pages show. A test usually sets amounts with Hold, starts an
 * action or taps a button, lets time pass with Skip or WaitUntil, and then reads the outcome
 * through user(), StoredAmount and Opened. An opening runs on after OpenBoxes returns, so its
 * boxes and rewards are checked after a wait. Where a server failure is wanted, line().Inject sets
 * it up and Fault::none takes it back. The rewards of an opening are read from the shared
 * BoxRewardController.
 */
#include <cmath>
#include <map>
#include <tuple>

#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/alloy/alloy.h"
#include "game/equipment/boxes/box_draws.h"
#include "game/equipment/boxes/box_opening.h"
#include "game/equipment/entry.h"
#include "game/equipment/inventory/inventory_cell.h"
#include "game/equipment/inventory/inventory_page.h"
#include "game/equipment/item_pop_up/item_descript_page.h"
#include "game/items/economy/change.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/economy/price_label.h"
#include "game/items/economy/reward_page.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/ui/message/message_page.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class InventoryTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }

    // Sets the amounts rather than adding to them, so 0 empties an item and a repeated call
    // replaces what the last one gave. The save and the pause come before the action under test,
    // so that a later StoredAmount is compared with a saved starting state.
    void Hold(std::initializer_list<std::pair<ItemID, double>> amounts) {
        for (const auto& [id, amount] : amounts) user().Set(id, amount);
        Save(PlayerTable::user_inventory);
        Skip(1);
    }

    // An item with no stored entry reads as the text "null" and counts as 0, so a test can treat
    // an item that was never held and one that was used up alike.
    double StoredAmount(ItemID id) const {
        const std::string stored = Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(id)));
        return stored == "null" ? 0 : std::stod(stored);
    }

    // The copies follow the first comma of a stored weapon entry, and std::stoi stops at the next
    // character that is not a digit: "5,12" adds 12. Weapons without an entry are skipped.
    int StoredCopies() const {
        int copies = 0;
        for (const WeaponDesign& row : ChartAssistant::main().weapon) {
            const std::string stored = Stored(PlayerTable::user_weapon, Format("wp_{0}", row.id));
            if (stored != "null") copies += std::stoi(stored.substr(stored.find(',') + 1));
        }
        return copies;
    }

    // A page that is not open and a name that is not found both give "<missing>", so a failed
    // comparison says so instead of crashing on a null pointer. An object that is found must carry
    // a Text.
    static std::string TextOf(const Page* page, std::string_view name) {
        const Object* found = page ? page->object().Find(name) : nullptr;
        return found ? found->Get<Text>()->text() : "<missing>";
    }

    // False covers a closed page, an absent object and a hidden one alike.
    static bool Shown(const Page* page, std::string_view name) {
        const Object* found = page ? page->object().Find(name) : nullptr;
        return found && found->active();
    }

    // Both values are passed as text, which lets a test build rows whose id or count cannot be
    // read as a number.
    static Row DrawnRow(std::string id, std::string count) {
        return Row(TypedColumn::Members{{"link_kind_value", std::move(id)}, {"count", std::move(count)}});
    }
};

TEST_F(InventoryTest, TheBoxPopUpNamesHowManyOpenAllTakesAndAPlainItemLosesTheButtons) {
    struct Case {
        double held;
        std::string label;
    };
    // The amounts lie below, at and above the hundred boxes one opening takes. Holding 1 or 100
    // empties the stock, so the label says all; holding 250 does not, so the label names 100.
    for (const Case& held : {Case{1, Phrase("UI/inven/box/popup/open_all")},
                             {100, Phrase("UI/inven/box/popup/open_all")},
                             {250, Phrase("boxopen/btn_n", 100)}}) {
        Hold({{ItemID::box_101, held.held}});
        ItemDescriptPage::Show(ItemID::box_101, SafeAreaType::middle_safe_area, true);
        Skip(1);
        const auto* page = Opened<ItemDescriptPage>();
        EXPECT_EQ(TextOf(page, "txt_all_count"), held.label);
        EXPECT_TRUE(Shown(page, "buttons"));
        EXPECT_EQ(TextOf(page, "txt_title"), Phrase("item/10101/name"));
    }

    // Neither a plain item nor one without a goods row keeps the box's texts or buttons.
    const ItemID unknown{123456};
    // An id without a goods row falls back to its own digits as the name and to grade 1.
    for (const auto& [plain, name, grade] :
         {std::tuple{ItemID::cash, Phrase("item/1/name"), "5"}, {unknown, std::string("123456"), "1"}}) {
        OpenItemPopUp(plain);
        Skip(1);
        const auto* page = Opened<ItemDescriptPage>();
        EXPECT_FALSE(Shown(page, "buttons"));
        EXPECT_EQ(TextOf(page, "txt_title"), name);
        EXPECT_EQ(TextOf(page, "txt_grade"), grade);
    }
}

TEST_F(InventoryTest, EveryCellShowsItsOwnItemAndATapOpensThatItemsPopUp) {
    const ItemID unknown{123456};
    // The amounts are given in a different order from the one expected of the cells, so the order
    // seen is the page's own. The remove_ads item is held too but must get no cell.
    Hold({{ItemID::box_102, 2}, {ItemID::cash, 50}, {unknown, 3}, {ItemID::remove_ads, 1}});
    OpenInventoryPage();
    Skip(1);
    auto* page = Opened<InventoryPage>();
    ASSERT_TRUE(page);
    std::vector<ItemID> shown;
    for (InventoryCell* cell : page->object().GetAllInChildren<InventoryCell>())
        shown.push_back(cell->item());
    EXPECT_EQ(shown, (std::vector<ItemID>{ItemID::cash, ItemID::box_102, unknown}));

    for (InventoryCell* cell : page->object().GetAllInChildren<InventoryCell>()) {
        const ItemID id = cell->item();
        const char* grade = id == ItemID::cash ? "5" : id == ItemID::box_102 ? "3" : "1";
        EXPECT_EQ(cell->object().Find("txt_grade")->Get<Text>()->text(), grade);
        cell->object().Get<Button>()->Click();
        Skip(1);
        const auto* popup = Opened<ItemDescriptPage>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->item_id, id);
        EXPECT_EQ(Shown(popup, "buttons"), id == ItemID::box_102);
        // The pop-up is closed before the next tap, so that the one found in the next round
        // belongs to the next cell.
        UIAssistant::main().Close<ItemDescriptPage>();
        Skip(1);
    }
}

TEST_F(InventoryTest, OpenAllTakesTheKindsInOrderUntilAHundredAndOpensNoMore) {
    // The first kind gives all 60 of its boxes and the second the 40 still wanted, which leaves 70
    // - 40 = 30. The hundred is then full, so the third kind is not listed and keeps its 5.
    Hold({{ItemID::box_201, 60}, {ItemID::box_202, 70}, {ItemID::box_203, 5}});
    EXPECT_EQ(BoxesToOpenAll(), (std::vector<ItemID>{ItemID::box_201, ItemID::box_202}));
    const std::map<ItemID, double> before = user().amounts();
    ASSERT_TRUE(OpenBoxes(BoxesToOpenAll(), BoxOpenType::All));
    EXPECT_FALSE(OpenBoxes({ItemID::box_203}, BoxOpenType::One)) << "one opening at a time";
    Skip(5);
    EXPECT_EQ(user()[ItemID::box_201], 0);
    EXPECT_EQ(user()[ItemID::box_202], 30);
    EXPECT_EQ(user()[ItemID::box_203], 5);
    const Rewards& shown = Resolve<BoxRewardController>().result;
    ASSERT_FALSE(shown.empty());
    // Comparing the whole gain of an item with a single line holds only if the result has one line
    // for each id, so equal rewards from different draws must have been added together.
    for (const RewardItem& line : shown) {
        const ItemID id{line.id};
        const double held_before = before.contains(id) ? before.at(id) : 0;
        EXPECT_EQ(user()[id] - held_before, line.count) << line.id;
        EXPECT_EQ(StoredAmount(id), user()[id]) << line.id;
    }
    EXPECT_EQ(StoredAmount(ItemID::box_202), 30);
    EXPECT_TRUE(Opened<RewardPage>());
}

TEST_F(InventoryTest, AnOpenBoxTabListsBoxesAsTheyComeAndGoAndAClosedOneHearsNothing) {
    Hold({{ItemID::box_202, 3}});
    OpenInventoryPage();
    Skip(1);
    ShowBoxes();
    Skip(1);
    InventoryPage* page = Opened<InventoryPage>();
    ASSERT_TRUE(page);
    const Button& refresh = *page->object().Find("btn_refresh")->Get<Button>();
    EXPECT_EQ(TextOf(page, "txt_retention"), Phrase("UI/bag/boxtab/keep", 3));

    // A box from a drop is listed, and the refresh button stays as it was.
    ASSERT_TRUE(Commit({.kind = ChangeKind::income, .goods = {RewardItem::Goods(ItemID::box_203, 1)}}));
    // No time passes between the commit and this check, so the page must redraw within the commit
    // itself: 3 + 1 = 4 boxes.
    EXPECT_EQ(TextOf(page, "txt_retention"), Phrase("UI/bag/boxtab/keep", 4));
    EXPECT_TRUE(refresh.IsInteractable());

    // Boxes opened leave the list, which then rests its refresh button as a tap on it would.
    ASSERT_TRUE(OpenBoxes({ItemID::box_202}, BoxOpenType::One));
    // Steps of 0.05 for at most 5 seconds, stopping as soon as the box is taken. A single long
    // wait could outlast the refresh pause, and the button would be checked after it had come
    // back.
    for (int frame = 0; frame < 100 && user()[ItemID::box_202] == 3; ++frame) Skip(0.05);
    EXPECT_EQ(TextOf(page, "txt_retention"), Phrase("UI/bag/boxtab/keep", 3));
    EXPECT_FALSE(refresh.IsInteractable());
    Skip(InventoryPage::kRefreshPauseSeconds + 0.5);
    EXPECT_TRUE(refresh.IsInteractable());

    // The page pointer is kept and read after closing, to see that the text stays as it was. By
    // then 2 + 2 = 4 boxes are held, so a redraw would change the 3.
    UIAssistant::main().CloseAll();
    Skip(1);
    ASSERT_FALSE(page->IsOpen());
    ASSERT_TRUE(Commit({.kind = ChangeKind::income, .goods = {RewardItem::Goods(ItemID::box_203, 1)}}));
    EXPECT_EQ(TextOf(page, "txt_retention"), Phrase("UI/bag/boxtab/keep", 3))
        << "a closed page is not redrawn";
}

TEST_F(InventoryTest, OpenOneNeedsABoxAndAnEmptyKindIsPassedOver) {
    Hold({{ItemID::box_201, 0}, {ItemID::box_202, 3}});
    const std::map<ItemID, double> before = user().amounts();
    // Starting an opening with nothing to open still returns true. It shows in the outcome
    // instead: unchanged balances and an empty result.
    ASSERT_TRUE(OpenBoxes({ItemID::box_201}, BoxOpenType::One));
    Skip(3);
    EXPECT_EQ(user().amounts(), before);
    EXPECT_TRUE(Resolve<BoxRewardController>().result.empty());
    UIAssistant::main().CloseAll();
    Skip(1);
    ASSERT_TRUE(OpenBoxes({ItemID::box_201, ItemID::box_202}, BoxOpenType::One));
    Skip(3);
    EXPECT_EQ(user()[ItemID::box_202], 2);
    double gained = 0;
    for (const RewardItem& line : Resolve<BoxRewardController>().result) gained += line.count;
    EXPECT_GE(gained, 3) << "one draw from each of three cards";
}

TEST_F(InventoryTest, ADrawThatDoesNotReadOrNamesNothingKnownIsRefusedWhole) {
    // Two rows share the id 100 and merge into one line of 20 + 5 = 25, so three rows give two
    // rewards, in the order the ids first appeared.
    const std::vector<Row> good = {DrawnRow("100", "20"), DrawnRow("1101", "2"), DrawnRow("100", "5")};
    const std::optional<Rewards> read = ReadBoxDraws(good);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].count, 25);
    EXPECT_EQ((*read)[1].type, RewardType::weapon);
    // The cases are an id and a count that are not numbers, a negative count, the texts "nan" and
    // "inf", which number parsers commonly accept, and two ids that name nothing known.
    for (const auto& [id, count] : {std::pair{"abc", "1"},
                                    {"100", "x"},
                                    {"100", "-1"},
                                    {"100", "nan"},
                                    {"100", "inf"},
                                    {"987654", "1"},
                                    {"3999999", "1"}}) {
        SCOPED_TRACE(std::string(id) + " " + count);
        // The bad row comes after readable ones, so a refusal shows that the rows already read are
        // dropped with it.
        std::vector<Row> rows = good;
        rows.push_back(DrawnRow(id, count));
        EXPECT_FALSE(ReadBoxDraws(rows));
    }
}

TEST_F(InventoryTest, AnUnansweredCardFailsAfterItsWaitAndItsLateAnswerIsIgnored) {
    Hold({{ItemID::box_201, 2}});
    const double before = user()[ItemID::weapon_upgrade];
    line().Inject(Fault::delay);
    // The outer optional tells whether the routine has finished, the inner one whether the draw
    // gave rewards. Without the two levels, a draw that failed would look like one still waiting.
    auto drawn = std::make_shared<std::optional<std::optional<Rewards>>>();
    // The pointer is a parameter of a static function, so the coroutine holds its own copy for as
    // long as it is suspended. Captures of a temporary lambda would be gone by then.
    struct Runner {
        static Routine Run(std::shared_ptr<std::optional<std::optional<Rewards>>> out) {
            *out = co_await DrawBoxes({10201}, 1, 1);
        }
    };
    UIAssistant::main().Start(Runner::Run(drawn));
    Skip(3);
    ASSERT_TRUE(drawn->has_value());
    EXPECT_FALSE(drawn->value());
    // Leaves time for the delayed answer to come in after the failure, so that the unchanged
    // balance below means it was ignored rather than not yet received.
    Skip(10);
    line().Inject(Fault::none);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], before);

    // A kind whose draws keep failing ends the opening with a message, and keeps its boxes.
    line().Inject(Fault::refuse, 0, FaultTransport::kAll, "draw");
    ASSERT_TRUE(OpenBoxes({ItemID::box_201}, BoxOpenType::All));
    // Every attempt draws all its cards before it fails.
    ASSERT_TRUE(WaitUntil([] { return Opened<MessagePage>() != nullptr; }, 10));
    line().Inject(Fault::none);
    const auto* message = Opened<MessagePage>();
    ASSERT_TRUE(message);
    EXPECT_EQ(TextOf(message, "txt_message"), Phrase("UI/bag/boxopen/error"));
    EXPECT_FALSE(Opened<RewardPage>());
    EXPECT_EQ(user()[ItemID::box_201], 2);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], before);
}

// A failed card spoils its attempt, but the attempt still draws its other cards before it is tried again.
TEST_F(InventoryTest, AFailedAttemptDrawsItsRemainingLinesBeforeTheRetry) {
    Hold({{ItemID::box_201, 1}});
    // One box type needs one draw for each of its lines. With three lines, six draws are refused
    // below: three in the first attempt and three in the second.
    const int lines = static_cast<int>(BoxLines(ItemID::box_201).size());
    // With a single line, giving up at the first refusal and drawing to the end would spend the
    // refusals alike, and the test could not tell them apart.
    ASSERT_GE(lines, 2);
    // Two attempts' worth of refusals: spent by two whole attempts, the third passes. An attempt that gave up
    // at its first refusal would spend them one an attempt and run out of retries.
    line().Inject(Fault::refuse, 0, 2 * lines, "draw");
    ASSERT_TRUE(OpenBoxes({ItemID::box_201}, BoxOpenType::One));
    // Either outcome ends the wait, so a wrong one is reported by the checks below without running
    // into the time limit.
    ASSERT_TRUE(WaitUntil([&] { return user()[ItemID::box_201] == 0 || Opened<MessagePage>(); }, 10));
    line().Inject(Fault::none);
    EXPECT_FALSE(Opened<MessagePage>());
    EXPECT_TRUE(Opened<RewardPage>());
    EXPECT_EQ(user()[ItemID::box_201], 0);
    EXPECT_FALSE(Resolve<BoxRewardController>().result.empty());
}

TEST_F(InventoryTest, AKindThatKeepsFailingLeavesTheKindsBeforeItGrantedAndStored) {
    Hold({{ItemID::box_201, 3}, {ItemID::box_202, 4}});
    const std::map<ItemID, double> before = user().amounts();
    // The first kind's draws pass; every draw after them is refused, the retries too.
    const int first_lines = static_cast<int>(BoxLines(ItemID::box_201).size());
    // Without any lines the refusals would start at the first draw, and the first kind could not
    // be granted.
    ASSERT_GT(first_lines, 0);
    line().Inject(Fault::refuse, first_lines, FaultTransport::kAll, "draw");
    ASSERT_TRUE(OpenBoxes({ItemID::box_201, ItemID::box_202}, BoxOpenType::All));
    ASSERT_TRUE(WaitUntil([] { return Opened<MessagePage>() != nullptr; }, 10));
    Skip(1);
    line().Inject(Fault::none);

    EXPECT_TRUE(Opened<MessagePage>());
    EXPECT_FALSE(Opened<RewardPage>());
    // The first kind was granted, yet the shared result stays empty, so the grant has to be read
    // from the balances.
    EXPECT_TRUE(Resolve<BoxRewardController>().result.empty());
    EXPECT_EQ(user()[ItemID::box_201], 0);
    EXPECT_EQ(StoredAmount(ItemID::box_201), 0);
    EXPECT_EQ(user()[ItemID::box_202], 4);
    EXPECT_EQ(StoredAmount(ItemID::box_202), 4);
    double gained = 0;
    for (const auto& [id, amount] : user().amounts()) {
        // Opened boxes lower their own balance. Counted in, the three taken here would cancel
        // three rewards gained.
        if (ItemCounter::IsBox(static_cast<int>(id))) continue;
        const double held_before = before.contains(id) ? before.at(id) : 0;
        gained += amount - held_before;
        EXPECT_EQ(StoredAmount(id), amount) << static_cast<int>(id);
    }
    EXPECT_GE(gained, 3) << "the first kind's three boxes were granted";
}

TEST_F(InventoryTest, TheAlloyTakesEveryTryItRunsAndRefusesAStaleCount) {
    const MaxupItemDesign& sure = *AlloyRow(ItemID::maxup_01);
    // At 10000 no try fails, which makes the amounts made and returned exact below.
    ASSERT_EQ(sure.probability, 10000);
    const int tries = 2;
    const double price = AlloyPrice(sure, tries);
    // Pieces and whetstones are held for exactly two tries, so one less of either must be refused
    // and a success must leave both at 0.
    Hold({{ItemID::maxup_01, sure.need_count * tries},
          {ItemID::maxup_02, 0},
          {ItemID::weapon_upgrade, price}});
    EXPECT_EQ(MostTries(sure, user()[ItemID::maxup_01]), tries);

    // Too few pieces for the tries asked: nothing is spent.
    EXPECT_FALSE(Mix(ItemID::maxup_01, tries + 1, 0));
    EXPECT_EQ(user()[ItemID::weapon_upgrade], price);
    EXPECT_EQ(user()[ItemID::maxup_01], sure.need_count * tries);
    // Too few whetstones: the not-enough pop-up, and nothing spent.
    user().Set(ItemID::weapon_upgrade, price - 1);
    EXPECT_FALSE(Mix(ItemID::maxup_01, tries, 0));
    Skip(1);
    EXPECT_TRUE(Opened<NotEnoughPage>());
    EXPECT_EQ(user()[ItemID::maxup_01], sure.need_count * tries);
    UIAssistant::main().CloseAll();

    // Exactly the price is enough, and what it makes is stored with what it took.
    user().Set(ItemID::weapon_upgrade, price);
    const std::optional<AlloyResult> result = Mix(ItemID::maxup_01, tries, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->made, tries);
    EXPECT_EQ(result->returned, 0);
    Skip(2);
    EXPECT_EQ(StoredAmount(ItemID::maxup_01), 0);
    EXPECT_EQ(StoredAmount(ItemID::maxup_02), tries);
    EXPECT_EQ(StoredAmount(ItemID::weapon_upgrade), 0);
}

TEST_F(InventoryTest, TheAlloyTabShowsAnExactBalanceAsEnoughAndRefusesTriesThatAreNoLongerHeld) {
    const MaxupItemDesign& sure = *AlloyRow(ItemID::maxup_01);
    const double price = AlloyPrice(sure, 2);
    Hold({{ItemID::maxup_01, sure.need_count * 2.0}, {ItemID::weapon_upgrade, price}});
    OpenInventoryPage();
    Skip(1);
    auto* page = Opened<InventoryPage>();
    ASSERT_TRUE(page);
    page->object().Find("tab_maxup")->Get<Toggle>()->SetOn(true);
    Skip(0.5);
    const Text& price_text = *page->object().Find("txt_price")->Get<Text>();
    EXPECT_EQ(TextOf(page, "selector/txt_amount"), "2");
    EXPECT_EQ(price_text.color, PriceLabel::kPayable);
    // One whetstone below the price is enough to turn the colour. The event is raised by hand
    // because the label is read at once, with no time passing.
    user().Add(ItemID::weapon_upgrade, -1);
    CurrentUser::main().refreshed.Raise();
    EXPECT_EQ(price_text.color, PriceLabel::kShort);
    // Brings the balance back to the price, so that the refusal below can come only from the
    // missing piece.
    user().Add(ItemID::weapon_upgrade, 1);

    // Pieces spent elsewhere while the tab still offers two tries: the tap is refused, and nothing is spent.
    user().Set(ItemID::maxup_01, sure.need_count * 2.0 - 1);
    Tap(page, "btn_synthesis");
    Skip(0.5);
    EXPECT_EQ(user()[ItemID::maxup_01], sure.need_count * 2.0 - 1);
    EXPECT_EQ(user()[ItemID::weapon_upgrade], price);
    EXPECT_FALSE(Opened<DisplayRewardPage>());
    // The toast is looked up on the front layer, outside the page that caused it.
    const Object* toast =
        UIAssistant::main().LayerOf(SafeAreaType::front_safe_area).Find("Toast/txt_message");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->Get<Text>()->text(), Phrase("UI/bag/alloytab/mixerror"));
}

TEST_F(InventoryTest, AFailedTryGivesOnePieceBack) {
    const MaxupItemDesign& last = *ChartAssistant::main().maxup_item.Find(ItemID::maxup_09);
    Hold({{ItemID::maxup_09, last.need_count * 200.0}, {ItemID::weapon_upgrade, AlloyPrice(last, 200)}});
    const std::optional<AlloyResult> result = Mix(ItemID::maxup_09, 200, 0);
    ASSERT_TRUE(result);
    // The split between success and failure is left to chance, so the sum is checked: 150 made,
    // say, would have to go with 50 returned.
    EXPECT_EQ(result->made + result->returned, 200);
    EXPECT_GT(result->returned, 0) << "below certainty some tries fail";
    // The pieces held were exactly those for 200 tries and all were taken, so what is left is one
    // for each failed try.
    EXPECT_EQ(user()[ItemID::maxup_09], result->returned);
    EXPECT_EQ(user()[ItemID::maxup_10], result->made);
    EXPECT_FALSE(AlloyRow(ItemID::maxup_10)) << "the last crystal makes nothing";
}

}  // namespace
}  // namespace ember
