/*
 * Follows a change of costume through a running battle, for a combined mech and for parts standing
 * apart. The constructor makes the player own everything, Combine switches between the two states,
 * and the helpers read the result from the names of the objects and pictures on the field. Each
 * change needs some waiting before it is read, as the mech is rebuilt over time.
 */
#include <set>
#include <string>

#include "base/enum_names.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/actors/parts.h"
#include "game/battle/actors/zodo.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/items/zodo_items.h"
#include "tests/game/battle/battle_test.h"

namespace ember {
namespace {

class ZodoCostumeFightTest : public BattleTest {
protected:
    ZodoCostumeFightTest() {
        // With every part and costume owned, a refusal to wear one can come only from the state of
        // the fight.
        for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
        for (const auto& [id, name] : EnumNames(ZodoCostumeID{})) user()[id].set_level(1);
    }

    // The flag is set before the event, since listeners read it to decide what to build. False
    // marks a change that is not caused by putting on a costume.
    static void Combine(bool combined) {
        ability().is_zodo_combine = combined;
        Project::on_swap_zodo.Raise(false);
    }

    static std::string MechOnField() {
        const std::vector<Zodo*> mechs = OnField<Zodo>();
        // Any number other than one is returned as text, such as "0 mechs", so an old mech left
        // beside the new one fails the comparison and is named in the message.
        if (mechs.size() != 1) return std::to_string(mechs.size()) + " mechs";
        return mechs.front()->object().name;
    }

    // The pictures of the parts on the field, in no set order.
    static std::set<std::string> PartPictures() {
        std::set<std::string> pictures;
        // A set drops repeats, so two equal pictures would look like one; the number of parts is
        // therefore checked separately.
        for (Parts* part : OnField<Parts>()) {
            const SpriteRenderer* picture = part->object().Find("picture")->Get<SpriteRenderer>();
            pictures.insert(picture->sprite ? picture->sprite->name : "none");
        }
        return pictures;
    }
};

// A combined mech is rebuilt in the new costume at once, and a second choice while it is being rebuilt is
// refused; parts that stand apart take the new colours, and combine in the costume chosen last.
TEST_F(ZodoCostumeFightTest, AFightingMechTakesTheNewLookAtOnceAndPartsAtTheirNextCombination) {
    using enum ZodoCostumeID;
    ability().is_zodo_combine = true;
    Fight(1, 1, false);
    ASSERT_TRUE(WaitUntil([] { return MechOnField() == "Zodo_01"; })) << MechOnField();

    EXPECT_TRUE(WearZodoCostume(cs_02));
    Wait(1);
    EXPECT_EQ(MechOnField(), "Zodo_02");
    EXPECT_FALSE(rule().swapping_zodo);

    EXPECT_TRUE(WearZodoCostume(cs_04));
    // Comes with no wait after the previous choice, while the rebuild is still going on. The
    // refusal must also keep the saved choice at 4.
    EXPECT_FALSE(WearZodoCostume(cs_05)) << "the mech is being rebuilt";
    Wait(1);
    EXPECT_EQ(MechOnField(), "Zodo_04");
    EXPECT_EQ(user().zodo_costume_id(), 4);

    Combine(false);
    Wait(2);
    const std::set<std::string> fourth = {"parts_body_04", "parts_cockpit_04", "parts_head_04",
                                          "parts_leg_04"};
    EXPECT_EQ(PartPictures(), fourth) << "the parts fall apart in the mech's colours";
    EXPECT_TRUE(WearZodoCostume(cs_06));
    Wait(1);
    EXPECT_TRUE(OnField<Zodo>().empty());
    EXPECT_EQ(OnField<Parts>().size(), 4u);
    const std::set<std::string> sixth = {"parts_body_06", "parts_cockpit_06", "parts_head_06",
                                         "parts_leg_06"};
    EXPECT_EQ(PartPictures(), sixth) << "the parts that stand apart take the new colours at once";
    // Costume 6 was chosen while the parts stood apart, so the mech that forms now must carry it
    // and not the costume 4 it last had.
    Combine(true);
    Wait(2);
    EXPECT_EQ(MechOnField(), "Zodo_06");
    EXPECT_TRUE(OnField<Parts>().empty());
}

}  // namespace
}  // namespace ember
