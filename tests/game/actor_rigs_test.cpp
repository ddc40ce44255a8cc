/*
 * Builds each fighter from the built content and checks the anchors and clips that its kind needs.
 * A table gives a name pattern, a number of ids and a list of clips for each kind, and one loop
 * goes through them all.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"

namespace ember {
namespace {

// The fight waits for these clips to end and for their blows to land, so a slip in one would stall it.
TEST(ActorRigsTest, EveryFighterHasItsAnchorsAndClipsThatEndAndStrikeOnce) {
    struct Kind {
        // Filled with the ids from 1 to `count`: "CS_{:02}" gives CS_01 to CS_33, and "MON_{}0000"
        // with a count of 1 gives only MON_10000.
        std::string pattern;
        int count;
        std::string clips;
    };
    const std::string enemy_clips = "appear idle move attack hit destroying";
    const Kind kinds[] = {
        {"CS_{:02}", 33,
         "spawn idle level_up move_01 move_02 move_03 left_attack right_attack critical_attack sb_attack "
         "ultra_attack drill_attack knock_back destroying"},
        {"MON_{}", 40, enemy_clips},
        {"MON_{}0000", 1, enemy_clips},
        {"BOSS_{}", 10, enemy_clips},
        {"Zodo_{:02}", 6, "appear idle move attack_01 attack_02 attack_03 disappear"},
    };

    Engine engine({.content = BuiltContentFolder()});
    for (const Kind& kind : kinds) {
        for (int id = 1; id <= kind.count; ++id) {
            const std::string name = fmt::format(fmt::runtime(kind.pattern), id);
            SCOPED_TRACE(name);
            const Object& actor = Templates::main().Instantiate(name, engine.scene().root(), false);
            EXPECT_TRUE(actor.Find("root/main"));
            EXPECT_TRUE(actor.Find("root/position/top"));

            const ClipPlayer& player = *actor.GetAllInChildren<ClipPlayer>(true).at(0);
            for (const std::string& clip_name : Words(kind.clips)) {
                const Clip* clip = player.Find(clip_name);
                // Ends the test here, since the checks below read through the pointer.
                ASSERT_TRUE(clip) << clip_name;
                // These clips repeat until something else is played; the others must end by
                // themselves.
                const bool endless =
                    clip_name == "idle" || Contains(clip_name, "move") || clip_name == "drill_attack";
                EXPECT_EQ(clip->loop, endless) << clip_name;
                // An attack that ends strikes exactly once. The looping "drill_attack" and the
                // clips that are no attacks must have no such event.
                EXPECT_EQ(std::ranges::count(clip->events, "OnAttack", &Clip::Event::name),
                          Contains(clip_name, "attack") && !endless ? 1 : 0)
                    << clip_name;
            }
        }
    }
}

}  // namespace
}  // namespace ember
