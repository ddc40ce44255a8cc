/*
 * Signs the player in and keeps the stored rows up to date afterwards. SetupAsync puts the device
 * profile in place as the current user and starts the periodic loop, which idles until
 * `initialized` is set. LoadMyData then fills that same user table by table and sets the flag as
 * its last act, so no batched save can write a half-loaded player over good rows. From then on the
 * loop and outside callers share BackEndTableUpdate. The ranking is a separate exchange that
 * touches only the player's own ranking entry.
 */
#include "game/server/profile_assistant.h"

#include <algorithm>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/template_registry.h"
#include "game/core/config.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/item_readers.h"
#include "game/server/profile_readers.h"
#include "game/server/progress_readers.h"
#include "game/server/user_utils.h"
#include "platform/service/country.h"
#include "rules/rankings.h"

namespace ember {
namespace {

using enum PlayerTable;

const ComponentClass<ProfileAssistant> kClass;

constexpr int kLowFrameRate = 30;
constexpr int kFullFrameRate = 60;
constexpr double kSaveSeconds = 180;
// Checked only once per save pass, so a renewal comes at the first pass after ten hours, some
// three minutes late at worst.
constexpr Ticks kTokenRenewalAge = 10 * kTicksPerHour;

// One table to load and the function that puts its row into the user. `first_row` is set only for
// tables whose new row needs starting values; where it is null, an empty TableParam is passed
// instead.
struct LoadingStep {
    PlayerTable table;
    void (*read)(CurrentUser&, const StoredRow&);
    TableParam (*first_row)() = nullptr;
};

// Later readers rely on earlier ones: the daily passes reset values of the profile, and the quests discard
// the progress that loading the inventory has counted.
constexpr LoadingStep kLoadingSteps[] = {
    {user_profile, ReadProfile, PlayerProfile::FirstRow},
    {user_inventory, ReadInventory},
    {user_weapon, ReadWeapons, PlayerWeapons::FirstRow},
    {user_accessory, ReadAccessories, PlayerAccessories::FirstRow},
    {user_art, ReadArts},
    {user_skill, ReadSkills},
    {user_costume, ReadCostumes, PlayerCostumes::FirstRow},
    {user_zodo, ReadZodo, PlayerZodo::FirstRow},
    {user_workout, ReadWorkouts},
    {user_buff, ReadBuffs},
    {user_quest, ReadQuests},
    {user_stagepass, ReadChapterPass},
    {user_playtimepass, ReadPlayTimePass},
    {user_killcountpass, ReadKillCountPass},
    {user_brother, ReadBrotherDungeon},
    {user_ranking, ReadRankings},
    {user_mail, ReadMail},
    {user_gacha, ReadGacha},
    {user_shop, ReadShop},
    {user_defence, ReadDefence},
    {user_tier, ReadTier},
    {user_contest, ReadContests},
    {user_challengepass, ReadChallengePasses},
};

// Nothing here is worth keeping the player waiting: after a failed read the fields stay blank, all but the
// nickname that the sign-in has read already.
Routine LoadAccount() {
    const ServerResponse response =
        co_await BackEndAssistant::main().RequestQuietly(platform::calls::GetUserInfo());
    if (!response.IsSuccess()) co_return;
    const platform::Row& account = response.Record("row");
    CurrentUser& user = CurrentUser::main();
    user.name = platform::TextOf(account, "nickname");
    user.indate = platform::TextOf(account, "inDate");
    user.gamer_id = platform::TextOf(account, "gamerId");
    user.country = CountryID{platform::CountryNumber(platform::TextOf(account, "countryCode"))};
    user.session.federation_id = platform::TextOf(account, "federationId", "Guest");
    // Without the column the account is a guest, and the user id becomes "Guest" as well; with it,
    // the user id stays as it was.
    if (!account.contains("federationId")) user.session.user_id = "Guest";
}

Routine SetupProbabilityCards() {
    // Unlike the account, the cards are waited for: LoadMyData does not reach `initialized` before
    // this returns.
    const ServerResponse response = co_await BackEndAssistant::main().RequestUntilAnswered(
        platform::calls::GetProbabilityCards(), BackEndAssistant::LastResort::exit_dialog);
    for (const platform::Row& card : response.Rows()) {
        // The name is the key under which the file id is kept, so a card without one is passed
        // over. A repeated name replaces the earlier entry.
        if (!card.contains("probabilityName")) continue;
        ChartAssistant::main().probability_cards[platform::TextOf(card, "probabilityName")] =
            platform::TextOf(card, "selectedProbabilityFileId");
    }
}

}  // namespace

// Answers from kLoadingSteps itself, so adding a step there is enough: user_mail is found,
// user_agit is not.
bool ReadAtSignIn(PlayerTable table) {
    return std::ranges::any_of(kLoadingSteps,
                               [table](const LoadingStep& step) { return step.table == table; });
}

Routine ProfileAssistant::SetupAsync() {
    // Cleared before the user is replaced, so that a save asked for during setup does nothing and
    // the loop started below waits for the next load.
    initialized = false;
    CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
    Engine::main().target_frame_rate =
        CurrentUser::main().device.low_quality_mode ? kLowFrameRate : kFullFrameRate;
    Restart(periodic_save_, PeriodicallyUpdate());
    co_return;
}

// Each table is awaited and read before the next is requested, which is what makes the order of
// kLoadingSteps binding.
Routine ProfileAssistant::LoadMyData() {
    BackEndAssistant& gateway = BackEndAssistant::main();
    CurrentUser::main().session.login_ticks = TrueTime::NowLocal();
    co_await LoadAccount();
    for (const LoadingStep& step : kLoadingSteps) {
        const StoredRow row =
            co_await gateway.GetMyData(step.table, step.first_row ? step.first_row() : TableParam{});
        step.read(CurrentUser::main(), row);
    }
    co_await SetupProbabilityCards();
    gateway.ReceiveAdminMail();
    // Set last: it opens BackEndTableUpdate and releases the waiting loop.
    initialized = true;
}

Routine ProfileAssistant::SetupPowerRanking() {
    BackEndAssistant& gateway = BackEndAssistant::main();
    const std::string ranking = Config::power_ranking_uuid();
    // The new power has to be accepted first; otherwise the entry read back would show the rank of
    // the old one.
    if (!co_await gateway.UpdateMyRanking(ranking, "power", AbilityAssistant::main().RankingPower()))
        co_return;

    const std::optional<Row> entry = co_await gateway.GetMyRanking(ranking);
    if (!entry) co_return;
    // Works on a copy of the present entry, so a column that the answer lacks keeps its old value.
    RankingItem own = CurrentUser::main().power_ranking();
    entry->Read("score", [&](const TypedColumn& score) { own.score = score.Double(); });
    entry->Read("rank", [&](const TypedColumn& rank) { own.ranking = rank.Int(); });
    CurrentUser::main().SetRankingEntry(kPowerRanking.column, std::move(own));
}

Future<bool> ProfileAssistant::BackEndTableUpdate() {
    // Before loading there is nothing to save, and that counts as success.
    if (!initialized) return Future<bool>::Ready(true);

    // The clocks of the workouts, the buffs and the quests, and every table that holds a change not yet
    // saved.
    const auto everything = []() -> std::vector<RowUpdate> {
        CurrentUser& user = CurrentUser::main();
        // The next load credits the time since last_save as absence, so while the time is unknown
        // the former value stays.
        if (TrueTime::IsKnown()) user.set_last_save(TrueTime::NowLocal());
        // Comes before TouchedTables, so that the tables it queues into are found there.
        user.QueueProgress();
        std::vector<RowUpdate> updates = {user_workout, user_buff, user_quest, user_profile, user_inventory};
        // Adds each table once. If user_profile and user_shop are touched, the profile is listed
        // already and only the shop is appended, which makes six updates.
        for (const PlayerTable table : user.TouchedTables()) {
            if (std::ranges::find(updates, table, &RowUpdate::table) == updates.end())
                updates.emplace_back(table);
        }
        return updates;
    };
    // A commit that yields no future is reported as a failed save.
    return Commit({.kind = ChangeKind::upkeep, .record = everything}).value_or(Future<bool>::Ready(false));
}

Routine ProfileAssistant::PeriodicallyUpdate() {
    co_await Until([this] { return initialized; });
    while (true) {
        co_await Seconds(kSaveSeconds);
        // Not awaited: the loop goes on whatever the outcome, and the next pass saves again.
        BackEndTableUpdate();
        // A refresh_token_time of 0 is older than any limit, so the first pass with a known time
        // renews the token.
        if (TrueTime::IsKnown() && TrueTime::NowLocal() - refresh_token_time >= kTokenRenewalAge) {
            refresh_token_time = TrueTime::NowLocal();
            const bool renewed = co_await BackEndAssistant::main().RenewToken();
            LogInfo("The periodic token renewal {} at {}", renewed ? "succeeded" : "failed",
                    FormatTime(refresh_token_time, "yyyy-MM-dd HH:mm:ss"));
        }
    }
}

}  // namespace ember
