/*
 * Builds the guided tours for the features below and registers them under their content ids. Each
 * tour is a constant list of steps, and a step pairs a spot on a page with a phrase and an arrow.
 * UnlockTour turns such a constant into a controller type. Add then stores two functions for it
 * under one id: one opens the tutorial page with that controller, the other tells whether the tour
 * may start now. The helpers run while the constants are initialised, at program start, so they
 * build values from their arguments and read no game state.
 */
#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/growth/entry.h"
#include "game/hud/entry.h"
#include "game/modes/entry.h"
#include "game/ui/tutorial/tours.h"

namespace ember {
namespace {

using enum ArrowDirect;

// The steps of one content count from 1, so Key(1003, 2) gives "content_lock/1003/2/msg". It
// returns a phrase key, not the text to show.
std::string Key(int content, int step) {
    return "content_lock/" + std::to_string(content) + "/" + std::to_string(step) + "/msg";
}

// One key serves the whole tour: Title(2002) gives "content_lock/2002/title". The tours of the
// 1000s leave the title out, as do chatting and the boss.
std::string Title(int content) {
    return "content_lock/" + std::to_string(content) + "/title";
}

// The path is relative to the "Hud" page, so Hud("btn_quest") names that button and a nested
// object is written with slashes.
Spot Hud(std::string path) {
    return {"Hud", {std::move(path)}};
}

// The tabs are looked up on "MainMenu", not on the page that the tab opens. A tour that continues
// there has to name the new page in its next step.
Spot TabBar(std::string tab) {
    return {"MainMenu", {std::move(tab)}};
}

// A spot may find several objects, or none. Objects without a Toggle are passed over, so a path to
// a plain object changes nothing here.
void TurnOn(const Spot& spot) {
    for (const Ref<Object>& object : spot.Find()) {
        if (auto* toggle = object->Get<Toggle>()) toggle->SetOn(true);
    }
}

// The tours on the growth page start from its level-up tab, then point at the tab of their content.
TourStep UpgradeTabStep(int content, const char* tab, ArrowDirect arrow) {
    // The tab is switched in a function, so it happens when the step runs and not when the tour
    // constant is built. The phrase is always number 1, so this has to be the first step of its
    // tour and the steps after it number on from 2.
    return {.before = [] { ShowUpgradeTab(UpgradeTab::levelup); },
            .wait_for = "UpgradePage",
            .target = {"UpgradePage", {tab}},
            .phrase = Key(content, 1),
            .arrow = arrow};
}

// This suits a tour's opening step: it uses phrase 1 and sets no delay, page to wait for or
// preparation. A step that needs one of those is written out in full, as the later steps below
// are.
TourStep OneSpot(int content, Spot spot, ArrowDirect arrow) {
    return {.target = std::move(spot), .phrase = Key(content, 1), .arrow = arrow};
}

// The content number is written by hand and is not derived from the ContentID used in
// AddUnlockTutorials. It picks the phrases only, so a changed number there does not carry over to
// the keys here.
const Tour kShopMenu{.steps = {OneSpot(1001, Hud("shop_menu_indicator/panel"), right)}};
const Tour kContentMenu{.steps = {OneSpot(1002, Hud("bottom_menu/btn_menu"), right_bottom)}};
const Tour kRanking{.steps = {OneSpot(1006, Hud("btn_ranking"), left)}};
// Opening the chat from its ticker ends the tour.
const Tour kChatting{.steps = {OneSpot(2009, {"ChattingBar", {"Layout/parent/bg_parent"}}, bottom)}};
const Tour kQuest{.steps = {OneSpot(1007, Hud("btn_quest"), left)}};
// Tapping the boss changes the scene, which closes the page.
const Tour kBoss{.steps = {OneSpot(2001, Hud("boss_button/btn_boss"), right_bottom)}};

// The second step points at two buttons at once: the target takes phrase 2 and the spot beside it
// takes phrase 3, which is why the last step goes on with 4. The fields of a step have to stay in
// the order in which TourStep declares them, or the designated initialisers do not compile.
const Tour kPlayMenu{.steps =
                         {
                             OneSpot(1003, Hud("btn_play"), left),
                             {.wait_for = "RuleMenu",
                              .target = {"RuleMenu", {"btn_defence"}},
                              .phrase = Key(1003, 2),
                              .arrow = left_bottom,
                              .beside = {"RuleMenu", {"btn_brother"}},
                              .beside_phrase = Key(1003, 3),
                              .beside_arrow = right_top},
                             // Starting the run ends the play session, which closes every page.
                             {.delay = 0.5,
                              .wait_for = "DefenceLevelSelectPage",
                              .target = {"DefenceLevelSelectPage", {"btn_start"}},
                              .phrase = Key(1003, 4),
                              .arrow = right_top},
                         },
                     .payable = CanPayADefence};

// The level-up tab comes first, then the art toggle is switched on before the purchase button is
// pointed at. The payable entry names a function without calling it, so the price is judged when
// the tour is asked about and not at program start.
const Tour kArt{.title = Title(2002),
                .steps =
                    {
                        UpgradeTabStep(2002, "art_parent", left_bottom),
                        {.delay = 0.1,
                         .prepare = [] { TurnOn({"UpgradePage", {"art/toggle_art"}}); },
                         .target = {"UpgradePage", {"art/purchase"}},
                         .phrase = Key(2002, 2),
                         .arrow = bottom},
                    },
                .payable = CanDrawAnArt};

// This has the same shape as the art tour, but no toggle is switched on before the second step.
const Tour kCore{.title = Title(2003),
                 .steps =
                     {
                         UpgradeTabStep(2003, "core_parent", bottom),
                         {.delay = 0.1,
                          .target = {"UpgradePage", {"core/button_parent"}},
                          .phrase = Key(2003, 2),
                          .arrow = bottom},
                     },
                 .payable = CanBuyTheCoreStep};

// The first skill is unfolded in the preparation, and this is the one step here that also sets a
// settle time, 0.2 after a delay of 0.2. The target lies inside a SkillCell.
const Tour kSkill{.title = Title(2004),
                  .steps =
                      {
                          UpgradeTabStep(2004, "skill_parent", right_bottom),
                          {.delay = 0.2,
                           .prepare = UnfoldFirstSkill,
                           .settle = 0.2,
                           .target = {"UpgradePage", {"SkillCell/controls"}},
                           .phrase = Key(2004, 2),
                           .arrow = right_bottom},
                      },
                  .payable = CanRaiseFirstSkill};

// The first step points at the tab on the main menu, and the second names WorkoutPage as the page
// to wait for before it points into a cell there.
const Tour kWorkout{.title = Title(2005),
                    .steps =
                        {
                            OneSpot(2005, TabBar("tab_workout"), left_bottom),
                            {.wait_for = "WorkoutPage",
                             .target = {"WorkoutPage", {"WorkoutCell/purchase_parent"}},
                             .phrase = Key(2005, 2),
                             .arrow = right_bottom},
                        },
                    .payable = CanPayFirstWorkout};

// The phrases run from 1 to 5 over three steps. In the last two the spot beside takes the lower
// number: 2 beside 3, then 4 beside 5, the reverse of the play menu's tour. Both pages have a tab
// switched on first, since the target belongs to that tab and the page may have another one open.
const Tour kWeapon{.title = Title(2007),
                   .steps =
                       {
                           OneSpot(2007, TabBar("tab_equipment"), bottom),
                           {.wait_for = "EquipmentPage",
                            .prepare = [] { TurnOn({"EquipmentPage", {"tab_left"}}); },
                            .target = {"EquipmentPage", {"EquipmentCell"}},
                            .phrase = Key(2007, 3),
                            .arrow = left_top,
                            .beside = {"EquipmentPage", {"tab_left", "tab_right"}},
                            .beside_phrase = Key(2007, 2),
                            .beside_arrow = left_bottom},
                           {.wait_for = "WeaponUpgradePage",
                            .prepare = [] { TurnOn({"WeaponUpgradePage", {"tab_wp_ability"}}); },
                            .target = {"WeaponUpgradePage", {"weapon_ability/btn_levelup"}},
                            .phrase = Key(2007, 5),
                            .arrow = right_top,
                            .beside = {"WeaponUpgradePage", {"tab_wp_conversion", "tab_wp_merge"}},
                            .beside_phrase = Key(2007, 4),
                            .beside_arrow = right_bottom},
                       },
                   .payable = CanLevelFirstWeapon};

// The path goes from the menu tab to the costume list and on to the description page. That last
// page is also named in closes, which no other tour here sets.
const Tour kCostume{.title = Title(2008),
                    .steps =
                        {
                            OneSpot(2008, TabBar("tab_costume"), bottom),
                            {.delay = 0.1,
                             .wait_for = "CostumePage",
                             .target = {"CostumePage", {"CostumeCell/btn_descript"}},
                             .phrase = Key(2008, 2),
                             .arrow = left_bottom},
                            {.wait_for = "CostumeDescriptPage",
                             .target = {"CostumeDescriptPage", {"btn_core_purchase"}},
                             .phrase = Key(2008, 3),
                             .arrow = right_top},
                        },
                    .closes = {"CostumeDescriptPage"},
                    .payable = CanLevelFirstCostume};

const Tour kZodo{.title = Title(2010), .steps = {OneSpot(2010, TabBar("tab_zodo"), right_bottom)}};
const Tour kTierup{.title = Title(2011), .steps = {OneSpot(2011, TabBar("tab_tierup"), right_bottom)}};

// The tour is a template argument taken by reference, so a controller stores nothing and needs no
// constructor. The argument has to be an object with static storage, such as the constants above;
// a local Tour would not compile.
template <const Tour& kTour>
class UnlockTour : public TourController {
    const Tour& tour() const override { return kTour; }
};

class UnlockShopMenuController final : public UnlockTour<kShopMenu> {};
class UnlockContentMenuController final : public UnlockTour<kContentMenu> {};
class UnlockPlayMenuController final : public UnlockTour<kPlayMenu> {};
class UnlockRankingController final : public UnlockTour<kRanking> {};
class UnlockChattingController final : public UnlockTour<kChatting> {};
class UnlockQuestController final : public UnlockTour<kQuest> {};
class UnlockBossController final : public UnlockTour<kBoss> {};
class UnlockArtController final : public UnlockTour<kArt> {};
class UnlockCoreController final : public UnlockTour<kCore> {};
class UnlockSkillController final : public UnlockTour<kSkill> {};
class UnlockWorkoutController final : public UnlockTour<kWorkout> {};
class UnlockWeaponController final : public UnlockTour<kWeapon> {};
class UnlockCostumeController final : public UnlockTour<kCostume> {};
class UnlockZodoController final : public UnlockTour<kZodo> {};
class UnlockTierupController final : public UnlockTour<kTierup> {};

using Tutorials = std::map<int, std::function<Ref<Page>()>>;
using Readiness = std::map<int, std::function<bool()>>;

template <class TController>
void Add(Tutorials& tutorials, Readiness& ready, ContentID content) {
    // Assigning through the index replaces an entry that is already there, so the last
    // registration of an id wins. The function captures nothing, because the controller type is
    // fixed by the template argument, and it opens a page on every call.
    tutorials[static_cast<int>(content)] = [] {
        return Ref<Page>(OpenWith<TutorialPage, TController>(SafeAreaType::middle_safe_area).get());
    };
    // The controller is resolved and its price checked only after TourCanStart has agreed. Both
    // are asked again on each call, so the answer follows the player's current means.
    ready[static_cast<int>(content)] = [] { return TourCanStart() && Resolve<TController>().Payable(); };
}

}  // namespace

// Entries are added to the caller's maps and those under other ids stay. Both maps receive the
// same ids, so a tutorial registered here also has its readiness check. A new tour needs a
// constant, a controller and a line here.
void AddUnlockTutorials(Tutorials& tutorials, Readiness& ready) {
    using enum ContentID;
    Add<UnlockShopMenuController>(tutorials, ready, shop_menu);
    Add<UnlockContentMenuController>(tutorials, ready, content_menu);
    Add<UnlockPlayMenuController>(tutorials, ready, play_menu);
    Add<UnlockRankingController>(tutorials, ready, ranking);
    Add<UnlockChattingController>(tutorials, ready, chatting);
    Add<UnlockQuestController>(tutorials, ready, quest);
    Add<UnlockBossController>(tutorials, ready, boss);
    Add<UnlockArtController>(tutorials, ready, art);
    Add<UnlockCoreController>(tutorials, ready, core);
    Add<UnlockSkillController>(tutorials, ready, skill);
    Add<UnlockWorkoutController>(tutorials, ready, workout);
    Add<UnlockWeaponController>(tutorials, ready, weapon);
    Add<UnlockCostumeController>(tutorials, ready, costume);
    Add<UnlockZodoController>(tutorials, ready, zodo);
    Add<UnlockTierupController>(tutorials, ready, tierup);
}

}  // namespace ember
