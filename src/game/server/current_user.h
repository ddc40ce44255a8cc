#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/ticks.h"
#include "game/data/ids/item_id.h"
#include "game/server/clock_records.h"
#include "game/server/gear_records.h"
#include "game/server/login_type.h"
#include "game/server/mode_records.h"
#include "game/server/profile_records.h"
#include "game/server/progress_records.h"
#include "game/server/shop_records.h"

namespace ember {

// Who the player is on the service.
struct User {
    std::string gamer_id;
    std::string indate;
    std::string name;
    CountryID country{};
};

// Everything the player is, owns and has reached: one part for each of its tables (the files *_records.h),
// which queues its columns as they change, with what lives on the device and what this sign-in alone knows.
// Asking for a record or an amount creates a missing one.
class CurrentUser : public User,
                    public PlayerProfile,
                    public PlayerInventory,
                    public PlayerWeapons,
                    public PlayerAccessories,
                    public PlayerArts,
                    public PlayerSkills,
                    public PlayerCostumes,
                    public PlayerZodo,
                    public PlayerWorkouts,
                    public PlayerBuffs,
                    public PlayerQuests,
                    public PlayerStagePasses,
                    public PlayerPlayTimePasses,
                    public PlayerKillCountPasses,
                    public PlayerBrother,
                    public PlayerRankings,
                    public PlayerMail,
                    public PlayerGacha,
                    public PlayerShop,
                    public PlayerDefence,
                    public PlayerTier,
                    public PlayerContests,
                    public PlayerChallengePasses,
                    public PlayerAgit,
                    public PlayerHugeBoss,
                    public PlayerDamageDungeon,
                    public PlayerChapters,
                    public PlayerYoutube {
public:
    CurrentUser();
    CurrentUser(const CurrentUser&) = delete;
    CurrentUser& operator=(const CurrentUser&) = delete;
    ~CurrentUser();

    // The live player. Throws std::logic_error while there is none.
    static CurrentUser& main();
    static bool Exists();
    // Null ends the live player.
    static void SetMain(std::unique_ptr<CurrentUser> user);

    // What the player announces. `changed` tells of each record as it changes; `refreshed` follows a whole
    // change (a purchase, a grant, a settled run, a claimed bonus) once, for what shows many records at a
    // time, such as the pages and the red dots. `get_item` tells, once they are credited, of the goods
    // that play turned up (a stage drop, the saucer's reward), each with how many, for the main screen's
    // notice.
    Signal<const PlayerChange&> changed;
    Signal<> refreshed;
    Signal<const PlayerChange&> get_item;
    // Both, for a listener that may come before the player: with no player it hears nothing.
    static Subscription OnChange(std::function<void(const PlayerChange&)> listener);
    static Subscription OnRefresh(std::function<void()> listener);

    // Kept on this device alone, never on the service: the settings, the way of signing in and where the
    // fight stands within its stage. `Save` writes them.
    struct OnDevice {
        LoginType login_type = LoginType::None;
        bool agree_policy = false;
        bool low_quality_mode = false;
        bool bgm_play = true;
        bool fx_play = true;
        bool show_damage = true;
        bool show_chatting = true;
        bool enable_push = true;
        bool enable_night_push = true;
        // While the player travels to an earlier chapter the "fake" counters run and the real ones wait.
        bool is_boss = true;
        bool is_move_chapter = false;
        int real_round = 1;
        int fake_round = 1;
        int fake_stage = 1;
    };
    OnDevice device;
    void Save() const;

    // Known for this sign-in alone and never saved.
    struct ThisSession {
        // The account on the service.
        std::string federation_id;
        std::string user_id;
        Ticks login_ticks = 0;
        // The last save that the offline earnings count from, read with the profile.
        std::optional<Ticks> last_save;
        int start_chapter = 0;
        bool daily_bonus_opened = false;
        // Where a stage boss last beat the player.
        bool defeat_boss = false;
        int defeat_world = 0;
        int defeat_chapter = 0;
        int defeat_stage = 0;
        int defeat_round = 0;
        // The operators' mail that the service holds for the player, until it is received.
        SessionRecords<std::string, AdminMailItem> admin_mails;
    };
    ThisSession session;
    void set_last_save(Ticks time);  // also kept in `session`

    // Position; the real stage is saved.
    // Both end the travel once it has caught up with the real stage.
    int stage();
    void set_stage(int stage);
    int round() const { return device.is_move_chapter ? device.fake_round : device.real_round; }
    void set_round(int round) { (device.is_move_chapter ? device.fake_round : device.real_round) = round; }
    int stage_number() { return GetStageNumber(stage()); }
    int real_stage_number() const { return GetStageNumber(real_stage()); }
    int chapter() { return GetChapter(stage()); }
    int real_chapter() const { return GetChapter(real_stage()); }
    int world() { return GetWorld(chapter()); }
    // Past the last chapter these give 0, 0 and the last chapter's world.
    static int GetStageNumber(int stage);
    static int GetChapter(int stage);
    static int GetWorld(int chapter);

    // A record of any kind, or an amount, by its id.
    using PlayerInventory::operator[];
    using PlayerWeapons::operator[];
    using PlayerArts::operator[];
    using PlayerSkills::operator[];
    using PlayerCostumes::operator[];
    using PlayerZodo::operator[];
    using PlayerWorkouts::operator[];
    using PlayerBuffs::operator[];
    using PlayerQuests::operator[];
    using PlayerShop::operator[];
    using PlayerInventory::Set;
    using PlayerShop::Set;
    using PlayerZodo::Set;

    // The part of the player that keeps `table`.
    TableRecord& Record(PlayerTable table);
    const TableRecord& Record(PlayerTable table) const;
    // The columns of `table` that wait to be saved; a save takes the sets of the tables that it names
    // (save.h).
    const TableParam& Pending(PlayerTable table) const { return Record(table).pending(); }
    // For loading: forgets what reading the stored row of `table` queued.
    void Unqueue(Reading reading, PlayerTable table) { Record(table).Unqueue(reading); }
    // The tables whose sets hold columns: those that a change has touched since they were last saved.
    std::vector<PlayerTable> TouchedTables() const;
    // For a record of one kind: queues its column in its table and announces the change.
    void Queue(PlayerTable table, int id, std::string column, TypedColumn value, double change = 0) {
        Record(table).Queue(id, std::move(column), std::move(value), change);
    }

    // What runs on by itself, for the periodic save: the workouts and the buffs queue their clocks, and the
    // day's play time is queued.
    void QueueProgress();

private:
    std::vector<TableRecord*> records_;
};

}  // namespace ember
