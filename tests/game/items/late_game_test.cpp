// The models and the ability engine on the shipped tables and the real service.
#include <gtest/gtest.h>

#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/workout_item.h"
#include "game/server/profile_assistant.h"
#include "game/server/save.h"
#include "tests/game/support/own_everything.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

class LateGame : public testing::Test {
protected:
    // The order matters: Play comes first, so that the player and the tables are there to be
    // filled and read, and Refresh last, since the bonuses and the power are worked out from what
    // is owned.
    LateGame() {
        Play();
        GiveAllEquipment(CurrentUser::main(), ChartAssistant::main());
        GiveAllGrowth(CurrentUser::main(), ChartAssistant::main());
        AbilityAssistant::main().Refresh();
    }

    // Starts the game and waits until the ability engine is set up. Called a second time within a
    // test it serves as the restart, after which the player comes from the service.
    void Play() {
        device.Play();
        device.Await(AbilityAssistant::main().SetupAsync());
    }

    // The sum of every source for every parameter.
    static std::vector<double> Bonuses() {
        const AbilityAssistant& ability = AbilityAssistant::main();
        std::vector<double> sums;
        for (const auto& [type, name] : EnumNames(ParameterID{})) {
            // Nine sums for each parameter, in a fixed order, so that two calls can be compared
            // place by place and a shift from one source to another still shows.
            sums.insert(sums.end(), {ability.GetArtAbility(type), ability.GetCostumeAbility(type),
                                     ability.GetWeaponAbility(type), ability.GetTierAbility(type),
                                     ability.GetContestAbility(type), ability.GetRingAbility(type),
                                     ability.GetPendantAbility(type), ability.GetZodoAbility(type),
                                     ability.GetSkillAbility(type)});
        }
        return sums;
    }

    TestDevice device;
};

TEST_F(LateGame, ComesBackWithTheSameBonusesAndPower) {
    CurrentUser& user = CurrentUser::main();
    TableParam arts;
    for (const ArtItem& art : user.art_inventory) arts.Set(art.key(), art.level());
    TableParam contests;
    for (const ContestItem& contest : user.contests) contests.Set(contest.key(), contest.Serialize());
    WorkoutItem& workout = user[WorkoutID::wo_30];
    workout.set_level(3);
    workout.PlaySchedule();
    Save({PlayerTable::user_accessory,
          PlayerTable::user_tier,
          {PlayerTable::user_art, arts},
          {PlayerTable::user_contest, contests},
          PlayerTable::user_workout});
    device.Wait(10.5);
    ProfileAssistant::main().BackEndTableUpdate();
    device.Wait(1);
    // Taken before the second Play, since afterwards the engine holds only the figures of the
    // restarted game.
    const std::vector<double> bonuses = Bonuses();
    const int power = AbilityAssistant::main().RankingPower();
    const double hp = AbilityAssistant::main().max_hp;

    Play();
    // Compared exactly, with no tolerance: a level that was lost or rounded in storage shows up
    // here.
    EXPECT_EQ(Bonuses(), bonuses);
    EXPECT_EQ(AbilityAssistant::main().RankingPower(), power);
    EXPECT_EQ(AbilityAssistant::main().max_hp, hp);
    // The two waits before the restart make 11.5 seconds, and the time that the start itself takes
    // is not exact, hence the margin of 2.
    EXPECT_NEAR(CurrentUser::main()[WorkoutID::wo_30].elapsed_time(), 11, 2);
}

TEST_F(LateGame, ABurstOfChangesRanksOnlyTheLastPower) {
    AbilityAssistant& ability = AbilityAssistant::main();
    std::vector<int> ranked;
    const Subscription indicator =
        ability.power_ranked.Subscribe([&](int, int power) { ranked.push_back(power); });
    const int highest = ability.RankingPower();
    // The list is built before the loop runs, so its second entry is the original level and not
    // the 1 that the first turn sets. The burst ends at the power it began with.
    for (const int level : {1, CurrentUser::main().rir_level()}) {
        device.Wait(0.2);
        CurrentUser::main().set_rir_level(level);
        ability.Refresh();
    }
    device.Wait(5);
    // Two refreshes 0.2 seconds apart give one report, and it carries the later power; the low
    // power of level 1 never reaches the ranking.
    EXPECT_EQ(ranked, std::vector{highest});
    EXPECT_EQ(CurrentUser::main().power_ranking().score, highest);
}

TEST_F(LateGame, EveryLineHasItsLabelInEveryLanguage) {
    for (const SystemLanguage language : LocalizationAssistant::languages) {
        LocalizationAssistant::main().LearnLanguage(language);
        StageSettingDesign::selected = &ChartAssistant::main().stage_setting.back();
        for (const AbilityText& line : AbilityAssistant::main().texts) {
            // Phrase keys are paths with slashes, so a slash in the shown line means that a key
            // came through in place of its phrase.
            EXPECT_EQ((line.Title() + line.Text()).find('/'), std::string::npos)
                << line.Title() << line.Text();
        }
    }
}

}  // namespace
}  // namespace ember
