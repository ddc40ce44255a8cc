/*
 * Checks the workout page: unlocking, buying levels in steps of 1, 10 and 100, the income cycle,
 * and the folding of the step buttons. Prepare sets a workout's level and the gold, saves them,
 * opens the page and scrolls to the row; the helpers then find parts of that row by workout id.
 * The fold lives in two places, the workout's is_opened flag and the row's active button parent,
 * and several tests compare the two because rows are reused for other workouts. Time has to be
 * skipped after a tap, since a row that is still unfolding ignores the next one.
 */
#include "engine/canvas/widgets.h"
#include "game/core/project.h"
#include "game/core/util/coin_converter.h"
#include "game/data/ids/quest_id.h"
#include "game/growth/entry.h"
#include "game/growth/workouts/workout_cell.h"
#include "game/growth/workouts/workout_page.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/quest_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/ui/ui_assistant.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class WorkoutsTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static WorkoutItem& workout(WorkoutID id) { return user()[id]; }

    // The workout at `level`, `gold` in hand, and the page open on it.
    void Prepare(WorkoutID id, int level, double gold) {
        workout(id).set_level(level);
        // The income cycle is restarted from zero, so that a payout left over from earlier time
        // cannot change the gold during a test.
        workout(id).schedule.set_elapsed_time(0);
        workout(id).PlaySchedule();
        user().Set(ItemID::game_money, gold);
        Save({PlayerTable::user_inventory, PlayerTable::user_workout});
        Skip(1);
        OpenWorkoutPage();
        // Ids count from 1 and list positions from 0, so workout 7 is found at position 6.
        page()->object().Find("scroll")->Get<ListView>()->JumpTo(static_cast<int>(id) - 1);
        // Gold was set directly, so the counters are told to refresh; the purchase buttons take
        // their state from that signal.
        CurrentUser::main().refreshed.Raise();
        Skip(0.5);
    }

    static WorkoutPage* page() { return Opened<WorkoutPage>(); }

    // Gives null while the page is closed or no row shows the workout. Inactive rows are passed
    // over, as they may still carry the id of a workout they showed before.
    static WorkoutCell* CellOf(WorkoutID id) {
        if (!page()) return nullptr;
        for (WorkoutCell* cell : page()->object().GetAllInChildren<WorkoutCell>()) {
            if (cell->object().active() && cell->item() == id) return cell;
        }
        return nullptr;
    }
    // Looks the row up again on each call, because scrolling or redrawing can hand the workout to
    // another row. A missing row or part throws with its name, which reads better in a failed test
    // than a null access.
    static Object& PartOf(WorkoutID id, std::string_view name) {
        WorkoutCell* cell = CellOf(id);
        if (!cell) throw std::runtime_error("no row shows the workout");
        Object* part = cell->object().Find(name);
        if (!part) throw std::runtime_error("the row has no " + std::string(name));
        return *part;
    }
    static Button& ButtonOf(WorkoutID id, std::string_view name) { return *PartOf(id, name).Get<Button>(); }
    static std::string TextOf(WorkoutID id, std::string_view name) {
        return PartOf(id, name).Get<Text>()->text();
    }
    // Tells whether the buttons are drawn, which is true from the first moment of unfolding. The
    // is_opened flag follows only when the move has ended.
    static bool Unfolded(WorkoutID id) { return PartOf(id, "button_parent").active(); }

    double StoredNumber(PlayerTable table, const std::string& column) const {
        const std::string stored = Stored(table, column);
        // A column never written reads as "null" and counts as 0, the level of a workout not
        // owned.
        return stored == "null" ? 0 : std::stod(stored);
    }
    static double Price(WorkoutID id, int from, int to) { return workout(id).GetPrice(from, to); }
    // What is left of `gold` once the levels from `from` to `to` have been bought one at a time.
    static double AfterSingleSteps(WorkoutID id, double gold, int from, int to) {
        for (int level = from; level < to; ++level) gold -= Price(id, level, level + 1);
        return gold;
    }
};

TEST_F(WorkoutsTest, UnlockingStartsTheIncomeAndIsSavedWithItsPrice) {
    const double price = workout(WorkoutID::wo_02).design().unlock_coin;
    // Holds exactly the unlock price, so a successful purchase must leave 0 and any other charge
    // shows.
    Prepare(WorkoutID::wo_02, 0, price);
    EXPECT_EQ(TextOf(WorkoutID::wo_02, "txt_time"), "...");
    EXPECT_EQ(TextOf(WorkoutID::wo_02, "txt_profit"), "");
    EXPECT_EQ(TextOf(WorkoutID::wo_02, "txt_level"), "");
    EXPECT_FALSE(PartOf(WorkoutID::wo_02, "btn_up_1").active());
    EXPECT_FALSE(ButtonOf(WorkoutID::wo_03, "btn_purchase").IsInteractable()) << "the next costs more";

    int tutorial_steps = 0;
    // The counter listens from here to the end of the test, so the later level purchase is covered
    // by the same count.
    const Subscription counting = Project::on_complete_tutorial.Subscribe([&] { ++tutorial_steps; });
    ButtonOf(WorkoutID::wo_02, "btn_purchase").Click();
    EXPECT_EQ(workout(WorkoutID::wo_02).level(), 1);
    EXPECT_EQ(user()[ItemID::game_money], 0);
    EXPECT_EQ(tutorial_steps, 1);
    EXPECT_FALSE(PartOf(WorkoutID::wo_02, "btn_purchase").active());
    EXPECT_TRUE(PartOf(WorkoutID::wo_02, "btn_up_1").active());
    EXPECT_EQ(TextOf(WorkoutID::wo_02, "txt_level"), "Lv.1");

    // Long enough for the save to be stored and for the bar to move, but shorter than a full
    // cycle: the stored gold is still 0 afterwards.
    Skip(2);
    EXPECT_EQ(StoredNumber(PlayerTable::user_workout, "wo_02"), 1);
    EXPECT_EQ(StoredNumber(PlayerTable::user_inventory, "i_2"), 0);
    EXPECT_NE(TextOf(WorkoutID::wo_02, "txt_time"), "...");
    EXPECT_GT(PartOf(WorkoutID::wo_02, "slr_workout").Get<Slider>()->value(), 0);

    // A whole cycle pays the row's income.
    const double profit = workout(WorkoutID::wo_02).GetProfit();
    EXPECT_EQ(TextOf(WorkoutID::wo_02, "txt_profit"), CoinConverter::Convert(profit));
    // The balance was 0, so equality with one profit proves a single payout over this whole
    // stretch, neither none nor two.
    Skip(workout(WorkoutID::wo_02).workout_time());
    EXPECT_EQ(user()[ItemID::game_money], profit);

    user().Add(ItemID::game_money, 1e12);
    CurrentUser::main().refreshed.Raise();
    // Of these three taps one buys: the first unfolds the row, the second comes while it is still
    // moving and is dropped, and the third, after the skip, raises the level from 1 to 2.
    ButtonOf(WorkoutID::wo_02, "btn_up_1").Click();
    ButtonOf(WorkoutID::wo_02, "btn_up_1").Click();
    Skip(0.5);
    ButtonOf(WorkoutID::wo_02, "btn_up_1").Click();
    EXPECT_EQ(workout(WorkoutID::wo_02).level(), 2);
    EXPECT_EQ(tutorial_steps, 1) << "a level bought is no step of the tutorial";
}

// The first tap on a folded row only unfolds it; a tap on the field, or leaving the page, folds it again.
TEST_F(WorkoutsTest, TheFirstTapUnfoldsAndTheNextOnesBuy) {
    Prepare(WorkoutID::wo_01, 1, 1e12);
    EXPECT_FALSE(Unfolded(WorkoutID::wo_01));
    ButtonOf(WorkoutID::wo_01, "btn_up_1").Click();
    EXPECT_EQ(workout(WorkoutID::wo_01).level(), 1);
    EXPECT_TRUE(Unfolded(WorkoutID::wo_01));
    ButtonOf(WorkoutID::wo_01, "btn_up_1").Click();
    EXPECT_EQ(workout(WorkoutID::wo_01).level(), 1) << "still unfolding";
    Skip(0.5);
    EXPECT_TRUE(workout(WorkoutID::wo_01).is_opened);
    EXPECT_EQ(PartOf(WorkoutID::wo_01, "button_parent").scale.x, 1);

    // Once unfolded, taps need no pause between them: 1 + 10 + 1 gives level 12.
    ButtonOf(WorkoutID::wo_01, "btn_up_10").Click();
    ButtonOf(WorkoutID::wo_01, "btn_up_1").Click();
    EXPECT_EQ(workout(WorkoutID::wo_01).level(), 12);
    EXPECT_TRUE(Unfolded(WorkoutID::wo_01)) << "buying redraws the row as it was";
    EXPECT_EQ(PartOf(WorkoutID::wo_01, "button_parent").scale.x, 1);

    // Stands for a tap on the field, which asks the open rows to fold. The flag is cleared as well
    // as the picture, since a redraw goes by the flag.
    UIAssistant::main().onfold.Raise();
    Skip(0.5);
    EXPECT_FALSE(workout(WorkoutID::wo_01).is_opened);
    EXPECT_FALSE(Unfolded(WorkoutID::wo_01));

    ButtonOf(WorkoutID::wo_01, "btn_up_1").Click();
    Skip(0.5);
    // Closing the pages must clear the flag too, or the row would come back unfolded at the next
    // opening.
    UIAssistant::main().CloseAll();
    Skip(0.5);
    EXPECT_FALSE(workout(WorkoutID::wo_01).is_opened) << "a hidden list folds everything";
    OpenWorkoutPage();
    Skip(0.5);
    EXPECT_FALSE(Unfolded(WorkoutID::wo_01));
}

// Rows are reused: one that showed an unfolded workout, or was cut short while unfolding, draws the next
// one from that one's own flag, and a fold that was cut short can still open later.
TEST_F(WorkoutsTest, AReusedRowShowsTheFoldOfItsOwnWorkout) {
    Prepare(WorkoutID::wo_01, 1, 1e12);
    workout(WorkoutID::wo_02).set_level(1);
    // The row object itself is kept, because the test gives it different workouts by hand and has
    // to follow the same row throughout.
    WorkoutCell& cell = *CellOf(WorkoutID::wo_01);
    ButtonOf(WorkoutID::wo_01, "btn_up_1").Click();
    Skip(0.5);

    // The row now draws from workout 2's flag, while workout 1 keeps its own, so turning back must
    // show the buttons at full scale at once.
    cell.Show(WorkoutID::wo_02);
    EXPECT_FALSE(Unfolded(WorkoutID::wo_02));
    EXPECT_TRUE(workout(WorkoutID::wo_01).is_opened);
    cell.Show(WorkoutID::wo_01);
    EXPECT_TRUE(Unfolded(WorkoutID::wo_01));
    EXPECT_EQ(PartOf(WorkoutID::wo_01, "button_parent").scale.x, 1) << "not invisible buttons";

    cell.Show(WorkoutID::wo_02);
    // Starts unfolding workout 2, and the row is handed to workout 1 before any time passes. The
    // flag is set at the end of the move, so workout 2 must stay folded.
    ButtonOf(WorkoutID::wo_02, "btn_up_1").Click();
    cell.Show(WorkoutID::wo_01);
    Skip(0.5);
    EXPECT_FALSE(workout(WorkoutID::wo_02).is_opened) << "the move ended with the row";
    // If the interrupted move left the row marked as busy, the tap below would be ignored and
    // workout 2 could never unfold in this row.
    cell.Show(WorkoutID::wo_02);
    ButtonOf(WorkoutID::wo_02, "btn_up_1").Click();
    Skip(0.5);
    EXPECT_TRUE(workout(WorkoutID::wo_02).is_opened);
}

// Workout 7 at level 95 of 100: +10 and +100 price the five levels left, and both end at the MAX mark.
TEST_F(WorkoutsTest, TheLastStepsStopAtTheLastLevel) {
    const WorkoutID id = WorkoutID::wo_07;
    const int last = workout(id).design().max_lv;
    for (const char* button : {"btn_up_10", "btn_up_100"}) {
        SCOPED_TRACE(button);
        RecordedEvents events;
        // The gold covers the five remaining levels to the coin. Charging for the full 10 or 100
        // would find too little, and charging for fewer would leave a rest.
        Prepare(id, last - 5, Price(id, last - 5, last));
        // Setting the flag directly spares the unfolding tap, so the first click below already
        // buys.
        workout(id).is_opened = true;
        page()->RequiredLocalizationKeys();
        Skip(0.1);
        const std::string path(button);
        EXPECT_EQ(TextOf(id, path + "/txt_price"), CoinConverter::Convert(Price(id, last - 5, last)));
        const std::string gain =
            CoinConverter::Convert(workout(id).GetProfit(last) - workout(id).GetProfit());
        const std::string steps = path == "btn_up_10" ? "10" : "100";
        EXPECT_EQ(TextOf(id, path + "/txt_descript"), steps + " Lv (+" + gain + ")")
            << "the text keeps the step";
        EXPECT_TRUE(ButtonOf(id, button).IsInteractable());

        // The quest's count runs on through both passes, so the difference is compared: it grows
        // by the 5 levels gained, not by the 10 or 100 of the button.
        const auto counted = user()[QuestID::upgrade_workout].count();
        ButtonOf(id, button).Click();
        EXPECT_EQ(workout(id).level(), last);
        EXPECT_EQ(user()[QuestID::upgrade_workout].count() - counted, 5);
        EXPECT_EQ(user()[ItemID::game_money], 0);
        EXPECT_TRUE(PartOf(id, "btn_max").active());
        EXPECT_FALSE(PartOf(id, "btn_up_1").active());
        EXPECT_FALSE(workout(id).is_opened);
        // The purchase function has to refuse by itself at the last level, since the hidden button
        // is not the only way to reach it.
        EXPECT_FALSE(LevelUpWorkout(id, 1));
        // The event names the workout and the levels gained: "7=5" for workout 7 going from 95 to
        // 100.
        EXPECT_TRUE(std::ranges::count(events.lines, "workout_lvup 7=5"))
            << testing::PrintToString(events.lines);
        // Closes the page so that the second pass opens it afresh from the level set by its own
        // Prepare.
        UIAssistant::main().CloseAll();
        Skip(0.5);
    }
}

TEST_F(WorkoutsTest, AShortPriceBuysNothingAndOpensNothing) {
    const WorkoutID id = WorkoutID::wo_03;
    // Ten levels from 1 reach 11, so this is the price of the +10 button; the balance is set one
    // short of it.
    const double price = Price(id, 1, 11);
    Prepare(id, 1, price - 1);
    workout(id).is_opened = true;
    page()->RequiredLocalizationKeys();
    Skip(0.1);
    EXPECT_FALSE(ButtonOf(id, "btn_up_10").IsInteractable());
    // The same purchase is tried without the button, to show that the function checks the price
    // and does not lean on the button being grey.
    EXPECT_FALSE(LevelUpWorkout(id, 10));
    EXPECT_FALSE(UnlockWorkout(WorkoutID::wo_30));
    EXPECT_FALSE(UnlockWorkout(id)) << "owned already";
    Skip(1);
    EXPECT_EQ(workout(id).level(), 1);
    EXPECT_EQ(user()[ItemID::game_money], price - 1);
    EXPECT_EQ(StoredNumber(PlayerTable::user_workout, "wo_03"), 1);
    EXPECT_EQ(StoredNumber(PlayerTable::user_workout, "wo_30"), 0);
    EXPECT_FALSE(Opened<NotEnoughPage>()) << "no page for the missing gold";

    // Exactly the price is enough, and the buttons learn it from the counters.
    RecordedEvents events;
    // Makes up the missing coin. The button stays as it was drawn until the refresh signal on the
    // next line, so the signal must come before the check.
    user().Add(ItemID::game_money, 1);
    CurrentUser::main().refreshed.Raise();
    EXPECT_TRUE(ButtonOf(id, "btn_up_10").IsInteractable());
    ButtonOf(id, "btn_up_10").Click();
    EXPECT_EQ(workout(id).level(), 11);
    EXPECT_TRUE(std::ranges::count(events.lines, "workout_lvup 3=10"))
        << testing::PrintToString(events.lines);
}

TEST_F(WorkoutsTest, ThePanelIsShortAgainWheneverThePageOpens) {
    Prepare(WorkoutID::wo_01, 1, 0);
    Tap(page(), "btn_extension");
    // Leaves the expander halfway. Closing now must neither leave it moving nor let it finish
    // expanded by the next opening.
    Skip(0.1);
    EXPECT_TRUE(page()->expander->moving());
    UIAssistant::main().CloseAll();
    Skip(1);
    OpenWorkoutPage();
    Skip(0.5);
    EXPECT_FALSE(page()->expander->expanded());
    EXPECT_FALSE(page()->expander->moving());
}

}  // namespace
}  // namespace ember
