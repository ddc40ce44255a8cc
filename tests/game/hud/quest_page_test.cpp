#include "game/hud/quests/quest_page.h"

#include <gtest/gtest.h>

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

// The tab shows a dot for every achievement level that waits to be paid, the last one too, and none once it
// is.
TEST_F(QuestPageTest, TheAchievementTabShowsEveryLevelThatWaits) {
    QuestItem& quest = CurrentUser::main()[QuestID::kill_monster];
    ASSERT_TRUE(quest.design());
    struct Case {
        bool last_level;
        bool complete;
        bool dot;
    };
    for (const Case test : {Case{false, true, true}, {true, true, true}, {true, false, false}}) {
        quest.set_level(test.last_level ? quest.achievement_last_level() : 1);
        quest.set_rewarded(false);
        quest.set_count(test.complete ? quest.design()->max : 0);
        EXPECT_EQ(AchievementDot(), test.dot) << test.last_level << test.complete;
        Opened<QuestPage>()->Close();
        Wait(1);
    }
    quest.set_count(quest.design()->max);
    ASSERT_TRUE(ClaimQuest(QuestID::kill_monster, 0));
    EXPECT_TRUE(quest.rewarded());
    EXPECT_FALSE(AchievementDot());
}

}  // namespace
}  // namespace ember
