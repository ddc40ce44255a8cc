#include "game/hud/quests/quest_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/hud/quests/quest_claims.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class QuestPageTest : public PlayerTest {
protected:
    static bool AchievementDot() {
        const Ref<QuestPage> page = OpenPage<QuestPage>(SafeAreaType::front_safe_area);
        return page->object().Find("dot_achievement")->active();
    }
};

// The tab lights for an achievement level that waits below the last one; the last level, paid or not,
// lights nothing.
TEST_F(QuestPageTest, TheAchievementTabLightsForALevelBelowTheLast) {
    QuestItem& quest = CurrentUser::main()[QuestID::kill_monster];
    ASSERT_TRUE(quest.design());
    ASSERT_GT(quest.achievement_last_level(), 1);
    struct Case {
        bool last_level;
        bool complete;
        bool dot;
    };
    for (const Case test : {Case{false, true, true}, {false, false, false}, {true, true, false}}) {
        quest.set_level(test.last_level ? quest.achievement_last_level() : 1);
        quest.set_rewarded(false);
        quest.set_count(test.complete ? quest.design()->max : 0);
        EXPECT_EQ(AchievementDot(), test.dot) << test.last_level << test.complete;
        Opened<QuestPage>()->Close();
        Wait(1);
    }
    quest.set_count(quest.design()->max);
    ASSERT_TRUE(ClaimQuest(QuestID::kill_monster, 0));
    EXPECT_EQ(quest.level(), quest.achievement_last_level());
    EXPECT_TRUE(quest.rewarded());
    EXPECT_FALSE(AchievementDot());
}

// A quest whose second reward waits is as collectable as one whose first does: the two share the top, by
// order, and only the quests with nothing more to give go to the end.
TEST_F(QuestPageTest, TheDailyListPutsBothRewardsFirstByOrderAndTheFullyPaidLast) {
    using Category = QuestPage::Category;
    // Four daily quests, highest order first, whose counts are their own.
    std::vector<QuestItem*> four;
    for (const QuestItem* listed : QuestPage::Listed(Category::daily_quest)) {
        QuestItem& quest = CurrentUser::main()[listed->id];
        quest.set_count(quest.design()->max);
        if (quest.complete() && four.size() < 4) four.push_back(&quest);
    }
    ASSERT_EQ(four.size(), 4u);
    ASSERT_GT(four[0]->design()->order, four[2]->design()->order);
    struct State {
        bool complete;
        bool rewarded;
        bool extra_rewarded;
    };
    const std::array<State, 4> states{State{true, true, false},   // its second reward waits
                                      State{true, true, true},    // nothing more to give
                                      State{true, false, false},  // its first reward waits
                                      State{false, false, false}};
    for (size_t i = 0; i < four.size(); ++i) {
        four[i]->set_count(states[i].complete ? four[i]->design()->max : 0);
        four[i]->set_rewarded(states[i].rewarded);
        four[i]->set_extra_rewarded(states[i].extra_rewarded);
    }

    std::vector<QuestID> order;
    for (const QuestItem* quest : QuestPage::Listed(Category::daily_quest)) {
        if (std::ranges::find(four, quest) != four.end()) order.push_back(quest->id);
    }
    EXPECT_EQ(order, (std::vector<QuestID>{four[0]->id, four[2]->id, four[3]->id, four[1]->id}));
    const std::vector<const QuestItem*> all = QuestPage::Listed(Category::daily_quest);
    EXPECT_EQ(all.back(), four[1]) << "the fully paid quest comes after every other";
}

}  // namespace
}  // namespace ember
