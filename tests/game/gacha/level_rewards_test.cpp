/*
 * Checks the rewards for reaching gacha levels, from their states and claims to the pages that
 * list levels and rates. Most tests put the weapon track at a level with ReachLevel, set how many
 * rewards are already taken, and then claim or read states. Claims are compared both in memory and
 * in the service's rows, since a reward and the count that marks it as taken have to be stored
 * together. Some tests replace a chart first to get known rows.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/data/chart_assistant.h"
#include "game/gacha/levels/gacha_exp_reward_page.h"
#include "game/gacha/levels/level_rewards.h"
#include "game/gacha/rates/gacha_information_page.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/ui/reading/reading_page.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using enum LevelRewardState;
using testing::ElementsAre;
using testing::ElementsAreArray;

class LevelRewards : public PlayerTest {
protected:
    static const GachaTrack& weapons() { return GachaTrack::Of(GachaCategory::weapon); }
    static GachaItem& track() { return weapons().item(); }

    // Draws enough to stand at the start of that level.
    static void ReachLevel(int level) {
        for (const GachaSettingDesign& row : track().setting_designs()) {
            if (row.level == level) track().set_exp(row.start_count);
        }
        // Catches a level that has no row, which would leave the experience as it was.
        ASSERT_EQ(track().level(), level);
    }
    static std::vector<LevelRewardState> States() {
        std::vector<LevelRewardState> states;
        for (const GachaSettingDesign& row : track().setting_designs())
            states.push_back(StateOf(track(), row));
        return states;
    }
    // Reads the service's row and not the player in memory, so a change shows here only once its
    // save has arrived.
    nlohmann::json Stored(const char* table) {
        backend::Operator service = Operator();
        return nlohmann::json::parse(service.ReadRow(service.LastPlayer(), table));
    }
};

TEST_F(LevelRewards, OnlyTheNextLevelThatTheTrackHasReachedCanBeTaken) {
    struct Case {
        int level;
        int claimed;
        std::vector<LevelRewardState> first_six;
    };
    // Rewards are taken in order, so one count tells the state of each row. At level 5 with 2
    // taken, rows 1 and 2 are claimed and row 3 is claimable, while 4 and 5 stay locked although
    // the track has reached them.
    const Case cases[] = {
        {1, 0, {claimable, locked, locked, locked, locked, locked}},
        {5, 2, {claimed, claimed, claimable, locked, locked, locked}},
        {5, 5, {claimed, claimed, claimed, claimed, claimed, locked}},
    };
    for (const Case& each : cases) {
        ReachLevel(each.level);
        track().set_reward_count(each.claimed);
        const std::vector<LevelRewardState> states = States();
        EXPECT_THAT(std::vector(states.begin(), states.begin() + 6), ElementsAreArray(each.first_six))
            << "level " << each.level << ", " << each.claimed << " taken";
        // A reward waits as long as fewer are taken than levels reached: 2 of 5 leaves one
        // waiting, 5 of 5 none.
        EXPECT_EQ(track().next_reward() != nullptr, each.claimed < each.level);
    }

    // At the top, with every reward taken, nothing waits.
    ReachLevel(static_cast<int>(track().setting_designs().size()));
    track().set_reward_count(static_cast<int>(track().setting_designs().size()));
    // No row follows the last one, so the answer is null.
    EXPECT_EQ(track().next_reward(), nullptr);
}

TEST_F(LevelRewards, AClaimPaysOnceAndIsStoredWithItsTickets) {
    ReachLevel(3);
    // With one taken at level 3, level 2 is next in turn; level 3 is reached but has to wait.
    track().set_reward_count(1);
    const GachaSettingDesign& second = track().setting_designs()[1];
    // Read before the claim, so that the payment can be checked as a difference.
    const double tickets = CurrentUser::main()[second.reward_id];

    // A level out of turn, and the same level twice, pay nothing.
    EXPECT_FALSE(ClaimLevelReward(weapons(), 3));
    EXPECT_TRUE(ClaimLevelReward(weapons(), 2));
    EXPECT_FALSE(ClaimLevelReward(weapons(), 2));
    EXPECT_EQ(CurrentUser::main()[second.reward_id], tickets + second.reward_count);
    EXPECT_EQ(track().reward_count(), 2);
    ASSERT_NE(Opened<DisplayRewardPage>(), nullptr);

    // Gives the save time to reach the service, whose rows are read next.
    Wait(1);
    EXPECT_EQ(Stored("user_gacha").value("reward_count", 0), 2);
    EXPECT_EQ(Stored("user_inventory").value(Format("i_{0}", static_cast<int>(second.reward_id)), 0.0),
              tickets + second.reward_count);
}

TEST_F(LevelRewards, ALostSaveIsSentAgainWithTheClaimedCount) {
    ReachLevel(2);
    // Set before the claim, so that the save the claim sends is the request that gets lost. The
    // long skip afterwards leaves room for it to be sent again.
    line().Inject(Fault::drop_request, 0, 1);
    ASSERT_TRUE(ClaimLevelReward(weapons(), 1));
    Skip(30);
    EXPECT_EQ(Stored("user_gacha").value("reward_count", 0), 1);

    // After a restart the reward is still taken, and the next one waits.
    Restart();
    EXPECT_EQ(track().reward_count(), 1);
    EXPECT_EQ(track().next_reward()->level, 2);
}

TEST_F(LevelRewards, ThePageHasACellForEveryLevel) {
    // Far more levels than the page has room for.
    std::string csv =
        "gacha_id,start_count,need_count,link_prob,cash_count,buy_goods_count,reward_id,reward_count\n";
    // Each level is ten draws wide and they follow without a gap: level 3 runs from 20 to 29,
    // level 4 from 30.
    for (int level = 1; level <= 40; ++level)
        csv += Format("{0},{1},{2},101,100,1,901,10\n", level, (level - 1) * 10, level * 10 - 1);
    // Has to come before ReachLevel, which takes the start count from this chart: 390 for level
    // 40.
    ReplaceChart("gacha_setting", csv);
    ReachLevel(40);
    GachaExpRewardPage::Show(weapons());
    Wait(0.5);
    const auto* page = Opened<GachaExpRewardPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->object().Find("scroll")->Get<ListView>()->count(), 40);

    // Every one of them can be taken, each in its turn.
    for (int level = 1; level <= 40; ++level) ASSERT_TRUE(ClaimLevelReward(weapons(), level));
    EXPECT_EQ(track().next_reward(), nullptr);
}

TEST_F(LevelRewards, TheRatesOfALevelAreShownByGradeAndTheDetailsListEveryLevel) {
    // Listed from the top grade down, and twice over for grade 2, to show the order that is kept.
    auto& odds = ChartAssistant::main().weapon_gacha_probability_ui;
    // The rows of level 2 stand among those of level 1, so the lookup has to pick by level as well
    // as sort.
    ReplaceChart(odds.name(),
                 "bonus_level_id,grade,percent\n"
                 "1,3,5\n1,2,20\n2,1,90\n1,2,15\n1,1,60\n");
    std::vector<float> percents;
    for (const GachaProbabilityUIDesign* row : GachaInformationPage::RatesAt(weapons(), 1))
        percents.push_back(row->percent);
    // Grades rise from 1 to 3, and the two rows of grade 2 keep their chart order, 20 before 15.
    // The 90 belongs to level 2 and is left out.
    EXPECT_THAT(percents, ElementsAre(60, 20, 15, 5));
    // A level without rows gives an empty list.
    EXPECT_TRUE(GachaInformationPage::RatesAt(weapons(), 3).empty());

    GachaInformationPage::Show(weapons());
    // Each page is waited for before it is tapped or read, as it need not be open when the call
    // that asks for it returns.
    ASSERT_TRUE(WaitUntil([] { return Opened<GachaInformationPage>() != nullptr; }));
    Tap(Opened<GachaInformationPage>(), "btn_detail");
    ASSERT_TRUE(WaitUntil([] { return Opened<ReadingPage>() != nullptr; }));
    const std::string text = Opened<ReadingPage>()->object().Find("txt_body")->Get<Text>()->text();
    const std::string one = Phrase("UI/gacha/popup_prob/msg", 1);
    const std::string two = Phrase("UI/gacha/popup_prob/msg", 2);
    // The rates of level 1 have to stand between the headings of levels 1 and 2. If the first
    // heading or the grade 3 line were missing, find would return npos, the largest position, and
    // a comparison would fail.
    EXPECT_LT(text.find(one), text.find("Grade 3  5%"));
    EXPECT_LT(text.find("Grade 3  5%"), text.find(two));
    EXPECT_NE(text.find("Grade 1  90%"), std::string::npos) << text;
}

}  // namespace
}  // namespace ember
