// A diligent player without cunning or a purse, to measure the game's pace. It reads the player's state where
// a person would read the screen, but changes it by taps alone.
#include <set>

#include "engine/engine.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/gacha/gacha_request.h"
#include "game/growth/hero/hero_levels.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/items/ability_assistant.h"
#include "game/items/gacha_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "tools/playtest/autoplay/attendance_chores.h"
#include "tools/playtest/autoplay/buff_chores.h"
#include "tools/playtest/autoplay/chat_chores.h"
#include "tools/playtest/autoplay/costume_chores.h"
#include "tools/playtest/autoplay/coupon_chores.h"
#include "tools/playtest/autoplay/equipment_chores.h"
#include "tools/playtest/autoplay/exchange_chores.h"
#include "tools/playtest/autoplay/gear_chores.h"
#include "tools/playtest/autoplay/growth_chores.h"
#include "tools/playtest/autoplay/hands.h"
#include "tools/playtest/autoplay/inventory_chores.h"
#include "tools/playtest/autoplay/mech_chores.h"
#include "tools/playtest/autoplay/mech_costume_chores.h"
#include "tools/playtest/autoplay/mode_runs.h"
#include "tools/playtest/autoplay/newbie_chores.h"
#include "tools/playtest/autoplay/pass_chores.h"
#include "tools/playtest/autoplay/power_saving_chores.h"
#include "tools/playtest/autoplay/ranking_chores.h"
#include "tools/playtest/autoplay/reward_chores.h"
#include "tools/playtest/autoplay/settings_chores.h"
#include "tools/playtest/autoplay/timeline.h"
#include "tools/playtest/autoplay/tutorial_chores.h"
#include "tools/playtest/autoplay/wheel_chores.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

// Waited before each round of chores, on top of the time that the chores themselves take.
constexpr double kGlanceSeconds = 5;
// A lost boss is tried again with this much more attack, or after this long.
constexpr double kRetryGain = 1.05;
constexpr double kRetrySeconds = 180;
// The longest that a special mode's run is waited for at the end.
constexpr double kLongestRunSeconds = 300;

// In the order of GachaCategory.
constexpr const char* kSummonTabs[] = {"GachaPage/tab_weapon", "GachaPage/tab_maxup", "GachaPage/tab_ring",
                                       "GachaPage/tab_pendant"};

// The left weapon comes first, which settles ties where the two are sorted by level.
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

// Plays in rounds: each call of LookAround goes through the chores in a fixed order, and each
// chore decides from the player's state whether there is anything to tap. What one chore must tell
// another, or remember until a later round, is kept in the fields at the end.
class AutoPlayer {
public:
    AutoPlayer(Driver& driver, Timeline& timeline, bool watches_ads)
        : hands_(driver),
          timeline_(timeline),
          modes_(hands_, timeline),
          growth_(hands_),
          costumes_(hands_),
          mech_costumes_(hands_),
          mech_(hands_),
          inventory_(hands_),
          equipment_(hands_),
          watches_ads_(watches_ads) {}

    // The modes come after the claims, whose tickets they spend, and before the spending of what they pay.
    // A run that has not ended is waited for.
    void LookAround() {
        // The order carries meaning between chores: LevelUp comes before Workout, which asks
        // whether levels were bought, and Summon before DrawArts, which is given the gems spent on
        // summons.
        for (const auto chore : {&AutoPlayer::CatchSaucer,
                                 &AutoPlayer::ClaimTimeAway,
                                 &AutoPlayer::ClaimQuests,
                                 &AutoPlayer::ClaimChapter,
                                 &AutoPlayer::ClaimMail,
                                 &AutoPlayer::ClaimFreeProducts,
                                 &AutoPlayer::PlayModes,
                                 &AutoPlayer::Trade,
                                 &AutoPlayer::TidyInventory,
                                 &AutoPlayer::Dress,
                                 &AutoPlayer::Summon,
                                 &AutoPlayer::DrawArts,
                                 &AutoPlayer::MergeAndMaster,
                                 &AutoPlayer::Equip,
                                 &AutoPlayer::LevelUp,
                                 &AutoPlayer::Workout,
                                 &AutoPlayer::GrowCore,
                                 &AutoPlayer::RaiseTier,
                                 &AutoPlayer::BuildMech,
                                 &AutoPlayer::DressMech,
                                 &AutoPlayer::UpgradeWeapons,
                                 &AutoPlayer::TendGear,
                                 &AutoPlayer::RetryBoss,
                                 &AutoPlayer::ClaimPassSteps,
                                 &AutoPlayer::SpinWheel,
                                 &AutoPlayer::ClaimAttendance,
                                 &AutoPlayer::StartBuffs,
                                 &AutoPlayer::ClaimRewards,
                                 &AutoPlayer::LookAtRankings,
                                 &AutoPlayer::RedeemCoupons,
                                 &AutoPlayer::ReadChat,
                                 &AutoPlayer::LookAtSettings,
                                 &AutoPlayer::FollowBeginnerMissions}) {
            // Asked before every chore, because the one before may have started a run. The round
            // is then given up, and the next one begins again at the top of the list.
            if (modes_.StillRunning()) return;
            FollowTutorial(hands_);
            hands_.ReturnToMainScreen();
            (this->*chore)();
        }
        // A rest comes after everything else has been seen to.
        if (modes_.StillRunning()) return;
        // The last chore may have left a page open, and the loop above returns to the main screen
        // only before a chore.
        hands_.ReturnToMainScreen();
        power_saving_.Rest(hands_, timeline_.now());
    }

    // A run under way is seen to its end.
    void Finish() {
        // Gives up after the limit, so a run that never ends cannot hold up the report.
        hands_.WaitUntil([] { return !ModeRuns::Underway(); }, kLongestRunSeconds);
        modes_.StillRunning();
        hands_.ReturnToMainScreen();
    }

private:
    void PlayModes() { modes_.Play(); }
    void DrawArts() { growth_.DrawArts(summon_gems_); }
    // Reads the flag and clears it in one step, so a purchase is reported to a single workout. If
    // a run cuts the round short in between, the flag stays set for a later round.
    void Workout() { growth_.Workout(std::exchange(bought_levels_, false)); }
    void GrowCore() { growth_.GrowCore(); }
    void RaiseTier() { growth_.RaiseTier(); }
    void TendGear() { gear_.Tend(); }
    void Dress() { costumes_.Dress(); }
    // The mech is dressed with `true` only while no arts are due for the gems spent so far, the
    // same test that holds gems back in DrawButton.
    void DressMech() { mech_costumes_.Dress(!growth_.ArtsDue(summon_gems_)); }
    void BuildMech() { mech_.BuildMech(); }
    void TidyInventory() { inventory_.Tidy(); }
    void ClaimRewards() {
        ClaimSummonLevels(hands_);
        ClaimVideos(hands_);
        ReadOffers(hands_);
    }
    void Trade() { TradeSpareCoins(hands_); }
    void SpinWheel() { SpinTheWheel(hands_); }
    // The namespace is needed: inside the class the bare name finds this method, which hides the
    // free function and takes no arguments.
    void LookAtRankings() { playtest::LookAtRankings(hands_); }
    void RedeemCoupons() { coupons_.Redeem(); }
    void ReadChat() { playtest::ReadChat(hands_); }
    void LookAtSettings() { playtest::LookAtSettings(hands_); }
    void FollowBeginnerMissions() { newbie_.Follow(timeline_.now()); }
    void ClaimAttendance() { playtest::ClaimAttendance(hands_); }
    // The daily conversion takes its copies before merge-all does.
    void MergeAndMaster() {
        gear_.ConvertForQuest();
        equipment_.MergeAndMaster();
    }
    void StartBuffs() { playtest::StartBuffs(hands_, watches_ads_); }

    void CatchSaucer() { hands_.TapInWorld("UFO"); }
    void ClaimPassSteps() {
        ClaimPasses(hands_);
        ClaimChallenges(hands_);
    }

    void ClaimTimeAway() { hands_.Tap("Hud/btn_earning"); }

    void ClaimQuests() {
        // Without the dot the page is not opened at all, which saves the time of a useless visit
        // in each round.
        if (!Hands::Sees("Hud/dot_quest") || !hands_.Tap("Hud/btn_quest")) return;
        for (const char* tab : {"QuestPage/tab_daily", "QuestPage/tab_achievement"}) {
            hands_.Tap(tab);
            while (hands_.Tap("QuestPage/btn_reward")) hands_.ReturnTo("QuestPage");
        }
    }

    void ClaimChapter() {
        // The reward belongs to the chapter before the present one, hence the - 1 here and in the
        // world below.
        if (!CanClaimChapterReward(CurrentUser::main().real_chapter() - 1) || !hands_.Tap("Hud/btn_move"))
            return;
        // The map opens on the present world, and the last chapter may lie in the one before.
        const int world = CurrentUser::GetWorld(CurrentUser::main().real_chapter() - 1);
        hands_.Tap(fmt::format("MoveChapterPage/WorldCell[{}]/btn_world", world));
        while (hands_.Tap("MoveChapterPage/btn_reward")) hands_.ReturnTo("MoveChapterPage");
    }

    void ClaimMail() {
        if (!HasMail()) return;
        // The mail button can be in sight already; the menu is tapped only when it is not.
        if (!Hands::Sees("Hud/btn_mail")) hands_.Tap("Hud/btn_menu");
        if (hands_.Tap("Hud/btn_mail")) hands_.Tap("MailBoxPage/btn_all_receive");
    }

    // The product for an advertisement is the first of its tab.
    void ClaimFreeProducts() {
        // The checks run from left to right, so the shop is opened only by a player who watches
        // advertisements and has a product waiting.
        if (!watches_ads_ || !HasFreeShopProduct() || !hands_.Tap("Hud/btn_shop")) return;
        for (const char* tab : {"ShopPage/tab_cash", "ShopPage/tab_weapon_upgrade"}) {
            if (hands_.Tap(tab) && hands_.Tap("ShopPage/ShopCell[1]/btn_purchase"))
                hands_.ReturnTo("ShopPage");
        }
    }

    // The button of the track's next draw, if any. Tickets and gems are saved up for ten draws.
    std::optional<std::string> DrawButton(const GachaTrack& track) const {
        if (watches_ads_ && !track.item().schedule().IsPlaying()) return "btn_ads";
        if (track.item().enable_core_gacha()) return "btn_core_gacha";
        for (const int count : {100, 10}) {
            if (GachaRequest::Ticket(track, count).CanBePaid())
                return fmt::format("btn_ticket_gacha_{}", count);
            if (track.category == TrackForGems() && !growth_.ArtsDue(summon_gems_) &&
                GachaRequest::Cash(track, count).CanBePaid())
                return fmt::format("btn_cash_gacha_{}", count);
        }
        return std::nullopt;
    }

    void Summon() {
        for (const GachaTrack& track : GachaTrack::All()) {
            // Asked again after each draw, since a draw changes what can be paid for. The page is
            // opened only once some track has a button, so a round with nothing to draw stays on
            // the main screen.
            while (const auto button = DrawButton(track)) {
                if (!Hands::Sees("GachaPage") && !hands_.Tap("Hud/btn_gacha")) return;
                hands_.Tap(kSummonTabs[static_cast<int>(track.category)]);
                // The cost is measured as the fall in the balance: 3000 gems before and 1800 after
                // add 1200. A draw by ticket or advertisement adds nothing, and a balance that
                // rose counts as 0 rather than lowering the sum.
                const double gems = CurrentUser::main()[ItemID::cash];
                const bool drawn = hands_.Tap("GachaPage/" + *button);
                summon_gems_ += std::max(0.0, gems - CurrentUser::main()[ItemID::cash]);
                // Checked after the counting, so gems that were spent are counted even if the
                // reward page fails to appear. Leaving here also keeps a button that does nothing
                // from being tapped forever.
                if (!drawn || !hands_.Await("GachaRewardPage/btn_close")) return;
                hands_.ReturnTo("GachaPage");
            }
        }
    }

    bool OpenGear(GearSlot slot) { return gear_.OpenSlot(slot); }

    void Equip() {
        using enum GearSlot;
        for (const GearSlot slot : {left_weapon, right_weapon, ring, pendant}) {
            // The slot's page is opened only for a better piece. The return to the main screen
            // below gives the next slot the same starting point.
            if (!Gear::BetterFor(slot) || !OpenGear(slot)) continue;
            hands_.Tap("EquipmentPage/btn_auto_equip");
            hands_.ReturnToMainScreen();
        }
    }

    bool OpenWeapon(const WeaponItem& weapon) { return gear_.Open(Gear::Of(weapon)); }

    // The weapon that lags goes first, so that both hands get their share of the whetstones. The detail page
    // opens on the tab last chosen, which the merges and conversions leave elsewhere.
    void UpgradeWeapons() {
        auto weapons = WornWeapons();
        // Stable, so weapons of equal level stay in the order left, right.
        std::ranges::stable_sort(weapons, {}, &WeaponItem::level);
        // The lagging weapon keeps its turn while it can still level up, even if the price cannot
        // be paid now. With levels 9 and 12 and too few whetstones for the 9, nothing is bought
        // for the 12 either, and the whetstones are saved. The other weapon is chosen only when
        // the first can neither level up nor pay for a limit-break.
        const WeaponItem& weapon = *weapons[CanLevelUp(*weapons[0]) || UpgradeButton(*weapons[0]) ? 0 : 1];
        if (!UpgradeButton(weapon) || !OpenWeapon(weapon) || !hands_.Tap("WeaponUpgradePage/tab_wp_ability"))
            return;
        // Chosen anew after each tap, so level-ups can lead on to a limit-break and back. It ends
        // when nothing more can be paid for or a tap fails.
        while (const char* button = UpgradeButton(weapon)) {
            if (!hands_.Tap(button)) return;
        }
    }

    void LevelUp() {
        if (!CanBuyHeroLevels(1)) return;
        if (!Hands::Sees("UpgradePage")) hands_.Tap("MainMenu/tab_upgrade");
        // The page stays on the tab that another chore chose.
        hands_.Tap("UpgradePage/tab_levelup");
        // Stops at the first tap that works, so each pass tries the largest step again before the
        // smaller ones. When all three fail, the loop ends.
        while (hands_.Tap("UpgradePage/btn_100up") || hands_.Tap("UpgradePage/btn_10up") ||
               hands_.Tap("UpgradePage/btn_1up")) {
            bought_levels_ = true;
        }
    }

    void RetryBoss() {
        const double attack = AbilityAssistant::main().AttackPower();
        // Noted in every round that finds the boss fight on, so after a defeat the figures are
        // those of the last look. From an attack of 1000, the next try comes at about 1050, or 180
        // seconds after that look, whichever is first.
        if (CurrentUser::main().device.is_boss) {
            attack_at_boss_ = attack;
            next_retry_ = timeline_.now() + kRetrySeconds;
        } else if (attack >= attack_at_boss_ * kRetryGain || timeline_.now() >= next_retry_) {
            // The tap itself sets no timer: if it does not lead to a fight, the next round taps
            // again.
            hands_.Tap("Hud/btn_boss");
        }
    }

    // Must stay the first field: fields are constructed in the order of their declaration, and
    // most of those below are built from this one.
    Hands hands_;
    // Belongs to Autoplay, which keeps it alive for longer than the player.
    const Timeline& timeline_;
    ModeRuns modes_;
    GrowthChores growth_;
    GearChores gear_{hands_};
    CostumeChores costumes_;
    CouponChores coupons_{hands_};
    MechCostumeChores mech_costumes_;
    MechChores mech_;
    InventoryChores inventory_;
    EquipmentChores equipment_;
    PowerSavingChores power_saving_;
    NewbieChores newbie_{hands_};
    bool watches_ads_;
    // Set by LevelUp and cleared by Workout.
    bool bought_levels_ = false;
    // The gems that Summon has seen spent, added up over all rounds; the arts are judged by it.
    double summon_gems_ = 0;
    // Both start at 0, so the first round that finds no boss fight goes for the boss at once.
    double attack_at_boss_ = 0;
    double next_retry_ = 0;
};

void Autoplay(Driver& driver, const Arguments& args) {
    // Any other second word is refused, so from here on its mere presence means that no
    // advertisements are watched.
    if (args.Has(1) && args[1] != "no-ads") Fail("say no-ads or nothing");
    RequireShown("Hud");
    Timeline timeline;
    // The clock moves with the steps that the driver reports, so time spent inside chores counts
    // too. Declared after the timeline and so destroyed before it, because the callback refers to
    // it.
    const auto watching = driver.stepped.Subscribe([&](double seconds) { timeline.Advance(seconds); });
    AutoPlayer player(driver, timeline, !args.Has(1));
    // Looked at between rounds only: for 30 minutes, the last round starts before second 1800 and
    // may run past it. With 0 minutes no round is played, and the report follows at once.
    while (timeline.now() < 60 * args.Number(0)) {
        driver.Wait(kGlanceSeconds);
        // Checked after the wait and before the chores, which read the game's state and need it
        // running.
        if (!Engine::main().running()) Fail("the game has quit");
        player.LookAround();
    }
    // Comes before the report, so that a run still under way has the chance to end and the time it
    // takes is on the timeline.
    player.Finish();
    driver.Print(timeline.ToJson());
}

const Commands kCommands{{"autoplay MINUTES [no-ads]", Autoplay}};

}  // namespace
}  // namespace ember::playtest
