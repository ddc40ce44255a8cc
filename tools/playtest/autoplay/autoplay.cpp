// A diligent player without cunning or a purse, to measure the game's pace. It reads the player's state where
// a person would read the screen, but changes it by taps alone.
#include <set>

#include "engine/engine.h"
#include "game/equipment/list/equipment_cell.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/gacha/gacha_request.h"
#include "game/growth/arts/art_draw.h"
#include "game/growth/core/core_steps.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/skills/skill_cell.h"
#include "game/growth/skills/skill_steps.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/workouts/workout_cell.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/items/ability_assistant.h"
#include "game/items/gacha_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "tools/playtest/autoplay/hands.h"
#include "tools/playtest/autoplay/mode_runs.h"
#include "tools/playtest/autoplay/timeline.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr double kGlanceSeconds = 5;
constexpr int kMostNotches = 20;
// A lost boss is tried again with this much more attack, or after this long.
constexpr double kRetryGain = 1.05;
constexpr double kRetrySeconds = 180;
// The longest that a special mode's run is waited for at the end.
constexpr double kLongestRunSeconds = 300;
// Purchases of one kind in one round, so that a round ends soon and the hero levels are bought again.
constexpr int kMostSteps = 40;
// The growth lists are short: a row is looked for over this many notches each way.
constexpr int kMostRowNotches = 5;
// Hero levels come first: a round in which they were bought leaves the workouts no more than this share of
// the next level's price, and other rounds nothing, so that the gold saved up for a level is not touched.
constexpr double kWorkoutShareOfLevel = 0.3;
// The share of the gems spent that goes to arts; the summons have the rest.
constexpr double kArtShareOfGems = 0.25;
constexpr int kArtDraws = 10;

// In the order of GachaCategory and of GearSlot.
constexpr const char* kSummonTabs[] = {"GachaPage/tab_weapon", "GachaPage/tab_maxup", "GachaPage/tab_ring",
                                       "GachaPage/tab_pendant"};
constexpr const char* kGearTabs[] = {"EquipmentPage/tab_left", "EquipmentPage/tab_right",
                                     "EquipmentPage/tab_ring", "EquipmentPage/tab_pendant"};

std::array<WeaponItem*, 2> WornWeapons() {
    CurrentUser& user = CurrentUser::main();
    return {&user[user.left_weapon_id()], &user[user.right_weapon_id()]};
}

bool CanPay(const WeaponPrices& prices) {
    return std::ranges::all_of(prices, &Price::CanBePaid);
}

// The button of the weapon's page that can be paid for, if any.
const char* UpgradeButton(const WeaponItem& weapon) {
    if (CanLevelUp(weapon) && CanPay(LevelupPrices(weapon))) return "WeaponUpgradePage/btn_levelup";
    if (CanMaxUp(weapon) && CanPay(MaxupPrices(weapon))) return "WeaponUpgradePage/btn_maxup";
    return nullptr;
}

// Gems buy weapons, unless a worn one has the whetstones for its limit-break and lacks the crystals.
GachaCategory TrackForGems() {
    const bool needs_crystals = std::ranges::any_of(WornWeapons(), [](const WeaponItem* weapon) {
        const auto [whetstones, crystals] = MaxupPrices(*weapon);
        return CanMaxUp(*weapon) && whetstones.CanBePaid() && !crystals.CanBePaid();
    });
    return needs_crystals ? GachaCategory::maxup : GachaCategory::weapon;
}

class AutoPlayer {
public:
    AutoPlayer(Driver& driver, Timeline& timeline, bool watches_ads)
        : hands_(driver), timeline_(timeline), modes_(hands_, timeline), watches_ads_(watches_ads) {}

    // The modes come after the claims, whose tickets they spend, and before the spending of what they pay.
    // A run that has not ended is waited for.
    void LookAround() {
        for (const auto chore :
             {&AutoPlayer::CatchSaucer, &AutoPlayer::ClaimTimeAway, &AutoPlayer::ClaimQuests,
              &AutoPlayer::ClaimChapter, &AutoPlayer::ClaimMail, &AutoPlayer::ClaimFreeProducts,
              &AutoPlayer::PlayModes, &AutoPlayer::Summon, &AutoPlayer::DrawArts, &AutoPlayer::Equip,
              &AutoPlayer::LevelUp, &AutoPlayer::Workout, &AutoPlayer::GrowCore, &AutoPlayer::RaiseTier,
              &AutoPlayer::UpgradeWeapons, &AutoPlayer::RetryBoss}) {
            if (modes_.StillRunning()) return;
            hands_.ReturnToMainScreen();
            (this->*chore)();
        }
    }

    // A run under way is seen to its end.
    void Finish() {
        hands_.WaitUntil([] { return !ModeRuns::Underway(); }, kLongestRunSeconds);
        modes_.StillRunning();
        hands_.ReturnToMainScreen();
    }

private:
    void PlayModes() { modes_.Play(); }

    void CatchSaucer() { hands_.TapInWorld("UFO"); }

    void ClaimTimeAway() { hands_.Tap("Hud/btn_earning"); }

    void ClaimQuests() {
        if (!Hands::Sees("Hud/dot_quest") || !hands_.Tap("Hud/btn_quest")) return;
        for (const char* tab : {"QuestPage/tab_daily", "QuestPage/tab_achievement"}) {
            hands_.Tap(tab);
            while (hands_.Tap("QuestPage/btn_reward")) hands_.ReturnTo("QuestPage");
        }
    }

    void ClaimChapter() {
        if (!CanClaimChapterReward(CurrentUser::main().real_chapter() - 1) || !hands_.Tap("Hud/btn_move"))
            return;
        // The map opens on the present world, and the last chapter may lie in the one before.
        const int world = CurrentUser::GetWorld(CurrentUser::main().real_chapter() - 1);
        hands_.Tap(fmt::format("MoveChapterPage/WorldCell[{}]/btn_world", world));
        while (hands_.Tap("MoveChapterPage/btn_reward")) hands_.ReturnTo("MoveChapterPage");
    }

    void ClaimMail() {
        if (!HasMail()) return;
        if (!Hands::Sees("Hud/btn_mail")) hands_.Tap("Hud/btn_menu");
        if (hands_.Tap("Hud/btn_mail")) hands_.Tap("MailBoxPage/btn_all_receive");
    }

    // The product for an advertisement is the first of its tab.
    void ClaimFreeProducts() {
        if (!watches_ads_ || !HasFreeShopProduct() || !hands_.Tap("Hud/btn_shop")) return;
        for (const char* tab : {"ShopPage/tab_cash", "ShopPage/tab_weapon_upgrade"}) {
            if (hands_.Tap(tab) && hands_.Tap("ShopPage/ShopCell[1]/btn_purchase"))
                hands_.ReturnTo("ShopPage");
        }
    }

    // The button of the track's next draw, if any. Tickets and gems are saved up for ten draws.
    std::optional<std::string> DrawButton(const GachaTrack& track) const {
        if (watches_ads_ && !track.item().schedule.isPlaying()) return "btn_ads";
        if (track.item().enable_core_gacha()) return "btn_core_gacha";
        for (const int count : {100, 10}) {
            if (GachaRequest::Ticket(track, count).CanBePaid())
                return fmt::format("btn_ticket_gacha_{}", count);
            if (track.category == TrackForGems() && !ArtsDue() &&
                GachaRequest::Cash(track, count).CanBePaid())
                return fmt::format("btn_cash_gacha_{}", count);
        }
        return std::nullopt;
    }

    void Summon() {
        for (const GachaTrack& track : GachaTrack::All()) {
            while (const auto button = DrawButton(track)) {
                if (!Hands::Sees("GachaPage") && !hands_.Tap("Hud/btn_gacha")) return;
                hands_.Tap(kSummonTabs[static_cast<int>(track.category)]);
                const double gems = CurrentUser::main()[ItemID::cash];
                const bool drawn = hands_.Tap("GachaPage/" + *button);
                summon_gems_ += std::max(0.0, gems - CurrentUser::main()[ItemID::cash]);
                if (!drawn || !hands_.Await("GachaRewardPage/btn_close")) return;
                hands_.ReturnTo("GachaPage");
            }
        }
    }

    // Arts are wanted once their tab is open, until they have their share of the gems spent.
    bool ArtsDue() const {
        const double price = ArtDrawPrice(ArtCategory::art, kArtDraws).amount;
        return arts_open_ && !ArtKindAtMax(ArtCategory::art) &&
               art_gems_ < kArtShareOfGems * (art_gems_ + summon_gems_ + price);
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

    void DrawArts() {
        if (!arts_open_) {
            if (!OpenGrowthTab("art")) return;
            arts_open_ = true;
        }
        if (!ArtsDue() || !ArtDrawPrice(ArtCategory::art, kArtDraws).CanBePaid() || !OpenGrowthTab("art"))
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

    void Workout() {
        workout_budget_ =
            std::exchange(bought_levels_, false) ? kWorkoutShareOfLevel * HeroLevelsPrice(1).amount : 0;
        if ((HeroLevelsFitCap(1) && workout_budget_ <= 0) || Hands::Sees("MainMenu/lock_workout") ||
            !hands_.Tap("MainMenu/tab_workout") || !hands_.Await("WorkoutPage/WorkoutCell"))
            return;
        int steps = 0;
        std::set<int> seen;
        for (int notch = 0; notch < kMostNotches && steps < kMostSteps; ++notch) {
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
        if (!user.tier || user.tier->complete()) return;
        if (!NextTierAbility() && !TierGradePrice().CanBePaid()) return;
        if (Hands::Sees("MainMenu/lock_tierup") || !hands_.Tap("MainMenu/tab_tierup") ||
            !hands_.Await("TierPage/TierupCell"))
            return;
        hands_.Tap("TierPage/tab_tierup");
        for (int step = 0; step < kMostSteps; ++step) {
            const TierupAbilityItem* ability = NextTierAbility();
            if (!ability) break;
            const int id = ability->id, level = ability->level();
            const Object* cell = FindRow("TierPage/TierupCell", "TierPage/scroll", [&](const Object& row) {
                const auto* shown = row.Get<Cell<int>>();
                return shown && shown->item() == id;
            });
            if (!cell || !Buy(cell->Find("btn_upgrade"), "TierPage") || ability->level() == level) break;
        }
        if (!TierGradePrice().CanBePaid() || !hands_.Tap("TierPage/btn_tierup") ||
            !hands_.Await("TierUpgradePage/btn_tierup"))
            return;
        if (Buy("TierUpgradePage/btn_tierup", "TierUpgradePage")) hands_.Await("TierResultPage/btn_close");
    }

    bool OpenGear(GearSlot slot) {
        if (!Hands::Sees("EquipmentPage")) hands_.Tap("MainMenu/tab_equipment");
        return hands_.Tap(kGearTabs[static_cast<int>(slot)]);
    }

    void Equip() {
        using enum GearSlot;
        for (const GearSlot slot : {left_weapon, right_weapon, ring, pendant}) {
            if (!Gear::BetterFor(slot) || !OpenGear(slot)) continue;
            hands_.Tap("EquipmentPage/btn_auto_equip");
            hands_.ReturnToMainScreen();
        }
    }

    bool OpenWeapon(const WeaponItem& weapon) {
        if (!OpenGear(Gear::Of(weapon).slot)) return false;
        for (int notch = 0; notch < kMostNotches; ++notch) {
            for (const Object* cell : FindShown("EquipmentPage/EquipmentCell")) {
                if (cell->Get<EquipmentCell>()->item().id == weapon.id && hands_.Tap(*cell)) return true;
            }
            if (!hands_.Scroll("EquipmentPage/scroll")) break;
        }
        return false;
    }

    // The weapon that lags goes first, so that both hands get their share of the whetstones.
    void UpgradeWeapons() {
        auto weapons = WornWeapons();
        std::ranges::stable_sort(weapons, {}, &WeaponItem::level);
        const WeaponItem& weapon = *weapons[CanLevelUp(*weapons[0]) || UpgradeButton(*weapons[0]) ? 0 : 1];
        if (!UpgradeButton(weapon) || !OpenWeapon(weapon)) return;
        while (const char* button = UpgradeButton(weapon)) {
            if (!hands_.Tap(button)) return;
        }
    }

    void LevelUp() {
        if (!CanBuyHeroLevels(1)) return;
        if (!Hands::Sees("UpgradePage")) hands_.Tap("MainMenu/tab_upgrade");
        // The page stays on the tab that another chore chose.
        hands_.Tap("UpgradePage/tab_levelup");
        while (hands_.Tap("UpgradePage/btn_100up") || hands_.Tap("UpgradePage/btn_10up") ||
               hands_.Tap("UpgradePage/btn_1up")) {
            bought_levels_ = true;
        }
    }

    void RetryBoss() {
        const double attack = AbilityAssistant::main().ATTACK();
        if (CurrentUser::main().isBoss) {
            attack_at_boss_ = attack;
            next_retry_ = timeline_.now() + kRetrySeconds;
        } else if (attack >= attack_at_boss_ * kRetryGain || timeline_.now() >= next_retry_) {
            hands_.Tap("Hud/btn_boss");
        }
    }

    Hands hands_;
    const Timeline& timeline_;
    ModeRuns modes_;
    bool watches_ads_;
    bool arts_open_ = false;
    double workout_budget_ = 0;
    bool bought_levels_ = false;
    double art_gems_ = 0;
    double summon_gems_ = 0;
    double attack_at_boss_ = 0;
    double next_retry_ = 0;
};

void Autoplay(Driver& driver, const Arguments& args) {
    if (args.Has(1) && args[1] != "no-ads") Fail("say no-ads or nothing");
    RequireShown("Hud");
    Timeline timeline;
    const auto watching = driver.stepped.Subscribe([&](double seconds) { timeline.Advance(seconds); });
    AutoPlayer player(driver, timeline, !args.Has(1));
    while (timeline.now() < 60 * args.Number(0)) {
        driver.Wait(kGlanceSeconds);
        if (!Engine::main().running()) Fail("the game has quit");
        player.LookAround();
    }
    player.Finish();
    driver.Print(timeline.ToJson());
}

const Commands kCommands{{"autoplay MINUTES [no-ads]", Autoplay}};

}  // namespace
}  // namespace ember::playtest
