/*
 * Plays real fights and checks how the hero, enemies, parts, mech and damage numbers behave in
 * them. A test starts a level with Fight, sets attack and ability values that force one outcome,
 * and lets frames pass with WaitUntil, Wait or Step before it looks at the result. The fight reads
 * the same user and ability state that the tests write, so a change made in the middle of a level
 * counts in that level.
 */
#include "engine/render/camera.h"
#include "game/battle/actors/damage.h"
#include "game/battle/actors/rir_doll_controller.h"
#include "game/battle/effects/damage_score.h"
#include "game/core/atlas_assistant.h"
#include "game/items/economy/change.h"
#include "tests/game/battle/battle_test.h"

namespace ember {
namespace {

class ActorTest : public BattleTest {
protected:
    // The different clips that the hero plays, in order, until `done`.
    std::vector<std::string> WatchClips(const std::function<bool()>& done) {
        std::vector<std::string> clips;
        EXPECT_TRUE(WaitUntil([&] {
            const std::string& clip = rule().rir->animator->current_clip();
            // Looks at the clip on each check and adds it only when it differs from the last one
            // added. The same attack twice in a row therefore counts once, and clips such as
            // "idle" are left out.
            if (clip.ends_with("attack") && (clips.empty() || clips.back() != clip)) clips.push_back(clip);
            return done();
        }));
        return clips;
    }

    static void OwnEveryPart() {
        for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
    }

    static void Combine(bool combined) {
        // Set before the event is raised, so that listeners find the new value.
        ability().is_zodo_combine = combined;
        Project::on_swap_zodo.Raise(false);
    }
};

TEST_F(ActorTest, TheHeroWalksIntoReachAndAlternatesHands) {
    Fight(1, 1, false);
    const Lease<Monster> first = rule().FirstTarget();
    const double x = first->object().WorldPosition().x;
    // Each blow takes 40% of the health, leaving 60%, then 20%, then none: three blows, enough to
    // see the hands alternate and start over.
    SetAttack(first->ability.hp / 2.5);
    EXPECT_EQ(WatchClips([&] { return !IsAlive(first.get()); }),
              (std::vector<std::string>{"left_attack", "right_attack", "left_attack"}));
    // The hero stops 1.5 units short of where the monster stood at the start.
    EXPECT_DOUBLE_EQ(rule().rir->object().WorldPosition().x, x - 1.5);
}

TEST_F(ActorTest, TheDrillRunsThroughGroupsWhileOneSureHitKills) {
    Fight(1, 1, false);
    // One hit equals the full health, which is what lets the hero drill on. With a feeble attack
    // it must go back to ordinary blows.
    SetAttack(rule().FirstTarget()->ability.hp);
    EXPECT_EQ(WatchClips([] { return user().kill_monster_count() == 7; }),
              std::vector<std::string>{"drill_attack"});

    SetAttack(kFeeble);
    EXPECT_TRUE(WaitUntil([] { return rule().rir->mode == RirState::Attack; }));
}

TEST_F(ActorTest, AStrikeCountsOnlyOnGradesThatAreAllCertain) {
    const auto strike = [](bool critical, bool super, bool ultra) {
        ability().confirm_critical = critical;
        ability().confirm_super_critical = super;
        ability().confirm_ultra_critical = ultra;
        return GetStrikeAttackType();
    };
    EXPECT_EQ(strike(false, true, true), AttackType::attack);
    // The grades build on one another: certain ultra hits count for nothing here while super ones
    // are uncertain, so the strike stays critical.
    EXPECT_EQ(strike(true, false, true), AttackType::critical);
    EXPECT_EQ(strike(true, true, false), AttackType::super_critical);
    EXPECT_EQ(strike(true, true, true), AttackType::ultra_critical);
}

TEST_F(ActorTest, ABossKnocksTheHeroBackUnlessItDodges) {
    FirstChapter().boss_knockback_prob = 101;
    FirstChapter().boss_limit_time = 600;
    Fight(1, FirstChapter().normal_count + 1);
    SetAttack(kFeeble);
    while (rule().targets.size() > 1) Kill(*rule().FirstTarget());
    ASSERT_TRUE(WaitUntil([] { return rule().rir->mode == RirState::KnockBack; }));
    // The wait above has to see the knock-back begin; this one alone would pass at once, before
    // any blow had landed.
    ASSERT_TRUE(WaitUntil([] { return rule().rir->mode != RirState::KnockBack; }));
    // One unit further away than the usual reach of 1.5.
    EXPECT_NEAR(rule().boss->distance(), 2.5, 1e-9);

    ability().knockback_dodge_rate = kCertain;
    ASSERT_TRUE(WaitUntil([] { return rule().boss->attacking; }));
    // Gives the blow that has just begun time to land. The hero has walked back into reach by now
    // and must still be there.
    Wait(1);
    EXPECT_NEAR(rule().boss->distance(), 1.5, 1e-9);
}

TEST_F(ActorTest, AHeroThatDiedIsNotDyingInTheNextLevel) {
    Fight(1, 1);
    Wait(1);
    rule().RequestLose();
    // Makes sure that the flag was really set, so that a living hero in the next level shows it
    // was cleared.
    ASSERT_TRUE(WaitUntil([] { return rule().rir->destroying; }));
    AwaitNextLevel();
    EXPECT_TRUE(IRule::LivingHero());
    EXPECT_EQ(rule().object().name, "InfinityRule");
}

TEST_F(ActorTest, ACostumeChangeLeavesOneHeroWhoKeepsItsAuraAndFightsOn) {
    Fight(1, 1, false);
    Wait(2);
    rule().rir->ShowSkillAura(true);
    const double x = rule().rir->object().position.x;
    // Both changes come within one frame, so the second replaces a hero that has only just
    // appeared.
    for (const int costume : {2, 3}) {
        user().set_costume_id(costume);
        rule().ChangeRir();
    }
    ASSERT_EQ(OnField<Rir>().size(), 1u);
    EXPECT_EQ(rule().rir->object().name, "CS_03");
    // The two changes together shift the hero by 0.1, not by 0.1 each.
    EXPECT_NEAR(rule().rir->object().position.x, x - 0.1, 1e-9);
    EXPECT_TRUE(rule().rir->has_skill_aura());
    EXPECT_TRUE(WaitUntil([] { return user().kill_monster_count() > 0; }));
}

TEST_F(ActorTest, PartsAndMechNeverStayTogetherHoweverFastTheySwap) {
    user().Set(PartsID::parts_head, true);
    Fight(1, 1, false);
    EXPECT_EQ(OnField<Parts>().size(), 1u);
    OwnEveryPart();
    // No frame passes between owning the parts and counting them.
    EXPECT_EQ(OnField<Parts>().size(), 4u) << "the parts that the player comes to own join at once";

    // The second swap comes in at a different moment of the first with each pause. After the last
    // one, 2 s must be enough to settle, with either four parts or one mech on the field.
    for (const double pause : {0.1, 0.55, 2.0}) {
        for (const bool combined : {true, false}) {
            Combine(!combined);
            Wait(pause);
            Combine(combined);
            Wait(2);
            EXPECT_EQ(OnField<Parts>().size(), combined ? 0u : 4u) << pause;
            EXPECT_EQ(OnField<Zodo>().size(), combined ? 1u : 0u) << pause;
            EXPECT_FALSE(rule().swapping_zodo);
        }
    }
}

TEST_F(ActorTest, TheMechKillsAWholeGroupAtOnceAndSpeedsTheHeroUp) {
    OwnEveryPart();
    ability().is_zodo_combine = true;
    Fight(1, 1, false);
    SetAttack(kFeeble);
    // The hero's own attack is feeble, so a quick kill can only come from the mech.
    ability().rir_z_parameter_damage = 1e100;
    ability().parameter_rir_z_increase_attack_rate = kCertain;
    const int group = rule().all_target_count;
    ASSERT_TRUE(WaitUntil([] { return user().kill_monster_count() > 0; }));
    // The wait ends as soon as the count leaves zero, so finding the full group here means that
    // all of them fell in the same frame.
    EXPECT_EQ(user().kill_monster_count(), group);
    EXPECT_EQ(ability().zodo_move_speed_buff, 2);
}

TEST_F(ActorTest, ADollFollowsTheWornWeaponsAndIgnoresHits) {
    Rir* doll = PoolAssistant::main().Emit<Rir>("CS_01", *UIAssistant::main().main_canvas);
    doll->SetController(&Resolve<RirDollController>());
    doll->Playing();
    ASSERT_TRUE(Commit({.apply = [] { user().set_left_weapon_id(1102); }}));
    doll->OnHit(1);
    // The doll is already standing when the weapon changes, so it must take up the new sprite
    // without being made again.
    EXPECT_EQ(doll->object().Find("WP_L_01")->Get<SpriteRenderer>()->sprite,
              AtlasAssistant::GetIcon("wp_1102"));
    EXPECT_FALSE(doll->knock_back);
    doll->OnKill();

    Fight(1, 1);
    // The fight gets the same object back from the pool, so anything left over from its time as a
    // doll, such as the canvas's layer, would show on the hero.
    EXPECT_EQ(rule().rir.get(), doll);
    EXPECT_EQ(doll->object().EffectiveLayer(), Layer::world);
}

// The strips at the top of the main screen are drawn over the fight: a number shown up there comes up below
// them and stays clear of them as it floats off, and one shown lower down stays where it was shown.
TEST_F(ActorTest, DamageNumbersFloatUpClearOfTheStripsAtTheTop) {
    Fight(1, 1, false);
    ASSERT_TRUE(PageNamed("Hud")->IsOpen());
    // The hero's own hits show none, so that the pool has numbers for these.
    user().device.show_damage = false;
    const Camera& ui = *Camera::Of(Layer::ui);
    const Camera& field = *Camera::Of(Layer::effect);
    // The strip and the numbers belong to different cameras, so they are compared in screen
    // pixels. The corners are sorted again because a camera may swap lower and upper.
    const auto on_screen = [](const Camera& camera, const Rect& rect) {
        const Vec2 a = camera.WorldToScreen(rect.min);
        const Vec2 b = camera.WorldToScreen(rect.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    Object& buffs = *PageNamed("Hud")->object().Find("buff_indicator");
    const Rect strip = on_screen(ui, RectOf(buffs).WorldRect());
    const Vec2 behind = field.ScreenToWorld(strip.centre());
    const Vec2 low = behind - Vec2(0, 4);

    for (const AttackType type : {AttackType::attack, AttackType::critical, AttackType::ultra_critical}) {
        // Numbers left from the last round would spoil the count of two below.
        ASSERT_TRUE(WaitUntil([&] { return OnField<DamageScore>().empty(); }));
        user().device.show_damage = true;
        DamageScore::Show(behind, 123456, type);
        DamageScore::Show(low, 123456, type);
        user().device.show_damage = false;
        std::vector<DamageScore*> scores = OnField<DamageScore>();
        ASSERT_EQ(scores.size(), 2u);
        // The field gives no promised order, so the higher number is put first. The moved one is
        // still above the one shown four units lower.
        if (scores[0]->object().WorldPosition().y < scores[1]->object().WorldPosition().y)
            std::swap(scores[0], scores[1]);
        EXPECT_LT(scores[0]->object().WorldPosition().y, behind.y) << "moved down below the strips";
        EXPECT_DOUBLE_EQ(scores[1]->object().WorldPosition().y, low.y) << "left where it was";
        for (double waited = 0; waited < 0.62; waited += kFrame) {
            Step();
            for (const char* part : {"txt_damage", "txt_critical"}) {
                Object& text = *scores[0]->object().Find(part);
                const Rect seen = on_screen(field, RectOf(text).WorldRect());
                // A plain hit leaves one of the two texts empty. It draws nothing, so its
                // rectangle may lie anywhere.
                EXPECT_TRUE(text.Get<Text>()->text().empty() || seen.Intersection(strip).empty())
                    << part << " behind the buffs after " << waited << " s";
            }
        }
    }
}

// Over a tall boss every hit comes up at the same height below the strips. A number that would land on the
// last one while that one is still popping takes its place; one that comes later stands beside it.
TEST_F(ActorTest, DamageNumbersInQuickSuccessionDoNotPileUp) {
    Fight(1, 1, false);
    ASSERT_TRUE(PageNamed("Hud")->IsOpen());
    user().device.show_damage = false;
    const Camera& ui = *Camera::Of(Layer::ui);
    const Camera& field = *Camera::Of(Layer::effect);
    Object& buffs = *PageNamed("Hud")->object().Find("buff_indicator");
    const Vec2 behind = field.ScreenToWorld(ui.WorldToScreen(RectOf(buffs).WorldRect().centre()));
    // The texts are sorted, so that the comparisons do not depend on the order in which numbers
    // are found.
    const auto shown = [] {
        std::vector<std::string> texts;
        for (DamageScore* score : OnField<DamageScore>()) {
            texts.push_back(score->object().Find("txt_damage")->Get<Text>()->text());
        }
        std::ranges::sort(texts);
        return texts;
    };

    ASSERT_TRUE(WaitUntil([&] { return OnField<DamageScore>().empty(); }));
    user().device.show_damage = true;
    DamageScore::Show(behind, 100, AttackType::attack);
    // Only six frames later the first number is still popping, so "200" replaces it and "100" is
    // gone.
    for (int frame = 0; frame < 6; ++frame) Step();
    DamageScore::Show(behind, 200, AttackType::critical);
    EXPECT_EQ(shown(), std::vector<std::string>{"200"});
    // Long enough for "200" to finish popping but not to vanish, so the next number joins it.
    for (double waited = 0; waited < 0.5; waited += kFrame) Step();
    DamageScore::Show(behind, 300, AttackType::attack);
    user().device.show_damage = false;
    EXPECT_EQ(shown(), (std::vector<std::string>{"200", "300"}));
}

}  // namespace
}  // namespace ember
