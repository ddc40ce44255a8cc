#include "tools/playtest/autoplay/growth_chores.h"

#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "game/growth/arts/art_draw.h"
#include "game/growth/core/core_steps.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/skills/skill_cell.h"
#include "game/growth/skills/skill_steps.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/workouts/workout_cell.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// Purchases of one kind in one round, so that a round ends soon and the hero levels are bought again.
constexpr int kMostSteps = 40;
constexpr int kMostWorkoutNotches = 20;
// The growth lists are short: a row is looked for over this many notches each way.
constexpr int kMostRowNotches = 5;
// Hero levels come first: a round in which they were bought leaves the workouts no more than this share of
// the next level's price, and other rounds nothing, so that the gold saved up for a level is not touched.
constexpr double kWorkoutShareOfLevel = 0.3;
// The share of the gems spent that goes to arts; the summons have the rest.
constexpr double kArtShareOfGems = 0.25;
constexpr int kArtDraws = 10;

}  // namespace

class GrowthChores::Player {
public:
    explicit Player(Hands& hands) : hands_(hands) {}

    // Arts are wanted once their tab is open, until they have their share of the gems spent.
    bool ArtsDue(double summon_gems) const {
        const double price = ArtDrawPrice(ArtCategory::art, kArtDraws).amount;
        return arts_open_ && !ArtKindAtMax(ArtCategory::art) &&
               art_gems_ < kArtShareOfGems * (art_gems_ + summon_gems + price);
    }

    // Opens a tab of the growth page, unless its lock still lies over it.
    bool OpenGrowthTab(std::string_view name) {
        if (!Hands::Sees("UpgradePage")) hands_.Tap("MainMenu/tab_upgrade");
        if (!Hands::Sees("UpgradePage") || Hands::Sees(fmt::format("UpgradePage/lock_{}", name)))
            return false;
        hands_.Tap(fmt::format("UpgradePage/tab_{}", name));
        return true;
    }

    // A tap that buys: false when it could not be made, or a shortage was answered.
    bool Buy(const Object* button, std::string_view page) {
        if (!button || !hands_.Tap(*button)) return false;
        if (!Hands::Sees("NotEnoughPage")) return true;
        hands_.ReturnTo(page);
        return false;
    }
    bool Buy(std::string_view path, std::string_view page) {
        if (!hands_.Tap(path)) return false;
        if (!Hands::Sees("NotEnoughPage")) return true;
        hands_.ReturnTo(page);
        return false;
    }

    void DrawArts(double summon_gems) {
        if (!arts_open_) {
            if (!OpenGrowthTab("art")) return;
            arts_open_ = true;
        }
        if (!ArtsDue(summon_gems) || !ArtDrawPrice(ArtCategory::art, kArtDraws).CanBePaid() ||
            !OpenGrowthTab("art"))
            return;
        const double gems = CurrentUser::main()[ItemID::cash];
        if (!hands_.Tap("UpgradePage/btn_purchase_10")) return;
        hands_.Await("ArtRewardPage/btn_ok");
        art_gems_ += std::max(0.0, gems - CurrentUser::main()[ItemID::cash]);
    }

    // The core and the skills share the defence coins: each step goes to whichever asks least.
    struct CoreOrSkill {
        std::optional<SkillID> skill;  // none for the core
        double price = 0;
    };

    // Skills in `passed` are left out: their rows could not be reached this round.
    static std::optional<CoreOrSkill> CheapestGrowth(const std::set<SkillID>& passed) {
        std::optional<CoreOrSkill> best;
        const auto offer = [&](std::optional<SkillID> skill, double price) {
            if (!best || price < best->price) best = CoreOrSkill{skill, price};
        };
        const CoreStep step = OfferedCoreStep();
        if (step != CoreStep::max && CanBuyCoreStep(step)) {
            double price = 0;
            for (const Price& part : CoreStepPrices(step)) price += part.amount;
            offer(std::nullopt, price);
        }
        for (const auto& [id, name] : EnumNames(SkillID{})) {
            if (passed.contains(id)) continue;
            const SkillItem& skill = CurrentUser::main()[id];
            if (!skill.is_active()) {
                const Price price = SkillUnlockPrice(id);
                if (skill.complete_condition() && price.CanBePaid()) offer(id, price.amount);
            } else if (!skill.max_level()) {
                const Price price = SkillLevelsPrice(id, 1);
                if (price.CanBePaid()) offer(id, price.amount);
            }
        }
        return best;
    }

    // The row that is wanted, scrolled into view: the list may have been left anywhere, so it looks down and
    // then up.
    const Object* FindRow(std::string_view cells, std::string_view list,
                          const std::function<bool(const Object&)>& wanted) {
        for (const bool up : {false, true}) {
            for (int notch = 0; notch < kMostRowNotches; ++notch) {
                for (const Object* cell : FindShown(cells)) {
                    if (wanted(*cell)) return cell;
                }
                if (!hands_.Scroll(list, up)) return nullptr;
            }
        }
        return nullptr;
    }

    bool BuySkill(SkillID id) {
        if (!OpenGrowthTab("skill")) return false;
        SkillItem& skill = CurrentUser::main()[id];
        const Object* cell = FindRow("UpgradePage/SkillCell", "UpgradePage/scroll",
                                     [&](const Object& row) { return row.Get<SkillCell>()->item() == id; });
        if (!cell) return false;
        if (!skill.is_active()) return Buy(cell->Find("btn_purchase"), "UpgradePage");
        // The first tap on +1 only unfolds the row.
        const Object* step = cell->Find("btn_up_1");
        if (!step || (!skill.is_opened && !hands_.Tap(*step))) return false;
        hands_.WaitUntil([&] { return Hands::Sees("UpgradePage/SkillCell/btn_up_10"); }, 1);
        return Buy(cell->Find("btn_up_1"), "UpgradePage");
    }

    void GrowCore() {
        std::set<SkillID> passed;
        for (int step = 0; step < kMostSteps; ++step) {
            const std::optional<CoreOrSkill> next = CheapestGrowth(passed);
            if (!next) return;
            if (next->skill) {
                if (!BuySkill(*next->skill)) passed.insert(*next->skill);
                continue;
            }
            if (!OpenGrowthTab("core")) return;
            const char* button =
                OfferedCoreStep() == CoreStep::levelup ? "UpgradePage/btn_levelup" : "UpgradePage/btn_maxup";
            // The tab has just been chosen, or a limit-break's show is still on.
            hands_.WaitUntil([&] { return Hands::Sees(button); }, 3);
            if (!Buy(button, "UpgradePage")) return;
        }
    }

    // Workouts pay gold: one down the list at a time, within the round's budget, or with anything at all once
    // the hero levels are capped.
    bool WorkoutAffordable(const Price& price) const {
        return price.CanBePaid() && (!HeroLevelsFitCap(1) || price.amount <= workout_budget_);
    }

    bool BuyWorkout(const Object* button, const Price& price) {
        if (!WorkoutAffordable(price) || !Buy(button, "WorkoutPage")) return false;
        workout_budget_ -= price.amount;
        return true;
    }

    void Workout(bool bought_levels) {
        workout_budget_ = bought_levels ? kWorkoutShareOfLevel * HeroLevelsPrice(1).amount : 0;
        if ((HeroLevelsFitCap(1) && workout_budget_ <= 0) || Hands::Sees("MainMenu/lock_workout") ||
            !hands_.Tap("MainMenu/tab_workout") || !hands_.Await("WorkoutPage/WorkoutCell"))
            return;
        int steps = 0;
        std::set<int> seen;
        for (int notch = 0; notch < kMostWorkoutNotches && steps < kMostSteps; ++notch) {
            for (const Object* cell : FindShown("WorkoutPage/WorkoutCell")) {
                const WorkoutID id = cell->Get<WorkoutCell>()->item();
                if (!seen.insert(static_cast<int>(id)).second) continue;
                WorkoutItem& workout = CurrentUser::main()[id];
                // A workout that is not owned yet closes the rest of the list.
                if (!workout.retention() && !BuyWorkout(cell->Find("btn_purchase"), WorkoutUnlockPrice(id)))
                    return;
                ++steps;
                if (!workout.max_level() && WorkoutAffordable(WorkoutLevelsPrice(id, 1)) &&
                    !workout.is_opened) {
                    if (const Object* step = cell->Find("btn_up_1")) hands_.Tap(*step);
                    hands_.WaitUntil([&] { return workout.is_opened; }, 1);
                }
                while (steps < kMostSteps && !workout.max_level()) {
                    const int levels = WorkoutAffordable(WorkoutLevelsPrice(id, 10)) ? 10 : 1;
                    if (!BuyWorkout(cell->Find(fmt::format("btn_up_{}", levels)),
                                    WorkoutLevelsPrice(id, levels)))
                        break;
                    ++steps;
                }
            }
            if (!hands_.Scroll("WorkoutPage/scroll")) return;
        }
    }

    // The ability that can rise, and is paid for, with the fewest levels.
    static const TierupAbilityItem* NextTierAbility() {
        const TierupAbilityItem* next = nullptr;
        for (const TierupAbilityItem& ability : CurrentUser::main().tier_ability) {
            if (TierAbilityCanRise(ability) && TierAbilityPrice(ability).CanBePaid() &&
                (!next || ability.level() < next->level()))
                next = &ability;
        }
        return next;
    }

    // The abilities are raised evenly, the lowest first, and the grade is taken as soon as it can be.
    void RaiseTier() {
        const CurrentUser& user = CurrentUser::main();
        if (user.tier().complete()) return;
        if (!NextTierAbility() && !TierGradePrice().CanBePaid()) return;
        if (Hands::Sees("MainMenu/lock_tierup") || !hands_.Tap("MainMenu/tab_tierup") ||
            !hands_.Await("TierPage/TierupCell"))
            return;
        hands_.Tap("TierPage/tab_tierup");
        for (int step = 0; step < kMostSteps; ++step) {
            const TierupAbilityItem* ability = NextTierAbility();
            if (!ability) break;
            const int id = ability->id, level = ability->level();
            // The list shows two rows and a sliver of the next: a row is taken once its button can be
            // reached.
            const Object* cell = FindRow("TierPage/TierupCell", "TierPage/scroll", [&](const Object& row) {
                const auto* shown = row.Get<Cell<int>>();
                const Object* button = row.Find("btn_upgrade");
                return shown && shown->item() == id && button && TouchPoint(*button, Gesture::tap);
            });
            if (!cell || !Buy(cell->Find("btn_upgrade"), "TierPage") || ability->level() == level) break;
        }
        if (!TierGradePrice().CanBePaid() || !hands_.Tap("TierPage/btn_tierup") ||
            !hands_.Await("TierUpgradePage/btn_tierup"))
            return;
        if (Buy("TierUpgradePage/btn_tierup", "TierUpgradePage")) hands_.Await("TierResultPage/btn_close");
    }

private:
    Hands& hands_;
    bool arts_open_ = false;
    double art_gems_ = 0;
    double workout_budget_ = 0;
};

GrowthChores::GrowthChores(Hands& hands) : player_(std::make_unique<Player>(hands)) {}
GrowthChores::~GrowthChores() = default;

void GrowthChores::DrawArts(double summon_gems) {
    player_->DrawArts(summon_gems);
}

bool GrowthChores::ArtsDue(double summon_gems) const {
    return player_->ArtsDue(summon_gems);
}

void GrowthChores::Workout(bool bought_levels) {
    player_->Workout(bought_levels);
}

void GrowthChores::GrowCore() {
    player_->GrowCore();
}

void GrowthChores::RaiseTier() {
    player_->RaiseTier();
}

}  // namespace ember::playtest
