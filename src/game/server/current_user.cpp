/*
 * Holds the one live player and joins the records of all its tables in a single object. SetMain
 * has to come before main(), which throws while there is no player. The constructor sorts the
 * records by table number, and Record relies on that order to find one by its index. Changes
 * gather in the records' queues, where TouchedTables finds them.
 */
#include "game/server/current_user.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "game/data/rows/stage_rows.h"
#include "game/items/admin_mail_item.h"
#include "game/server/stage_position.h"
#include "game/server/user_utils.h"

namespace ember {
namespace {

// Owns the player: SetMain destroys the previous one, so references obtained from main() must not
// be kept across it.
std::unique_ptr<CurrentUser> live_user;

}  // namespace

CurrentUser::CurrentUser()
    : records_{static_cast<PlayerProfile*>(this),
               static_cast<PlayerInventory*>(this),
               static_cast<PlayerWeapons*>(this),
               static_cast<PlayerAccessories*>(this),
               static_cast<PlayerArts*>(this),
               static_cast<PlayerSkills*>(this),
               static_cast<PlayerCostumes*>(this),
               static_cast<PlayerZodo*>(this),
               static_cast<PlayerWorkouts*>(this),
               static_cast<PlayerBuffs*>(this),
               static_cast<PlayerQuests*>(this),
               static_cast<PlayerStagePasses*>(this),
               static_cast<PlayerPlayTimePasses*>(this),
               static_cast<PlayerKillCountPasses*>(this),
               static_cast<PlayerBrother*>(this),
               static_cast<PlayerRankings*>(this),
               static_cast<PlayerMail*>(this),
               static_cast<PlayerGacha*>(this),
               static_cast<PlayerShop*>(this),
               static_cast<PlayerDefence*>(this),
               static_cast<PlayerTier*>(this),
               static_cast<PlayerContests*>(this),
               static_cast<PlayerChallengePasses*>(this),
               static_cast<PlayerAgit*>(this),
               static_cast<PlayerHugeBoss*>(this),
               static_cast<PlayerDamageDungeon*>(this),
               static_cast<PlayerChapters*>(this),
               static_cast<PlayerYoutube*>(this)} {
    // In the order of the tables' numbers, which start at 1.
    std::ranges::sort(records_, {}, &TableRecord::table);
    // All records announce on one signal, so a single OnChange subscription hears of every table.
    for (TableRecord* record : records_) record->AnnounceOn(changed);
}

CurrentUser::~CurrentUser() = default;

CurrentUser& CurrentUser::main() {
    if (!live_user) throw std::logic_error("There is no player yet");
    return *live_user;
}

bool CurrentUser::Exists() {
    return live_user != nullptr;
}

void CurrentUser::SetMain(std::unique_ptr<CurrentUser> user) {
    live_user = std::move(user);
}

Subscription CurrentUser::OnChange(std::function<void(const PlayerChange&)> listener) {
    // Without a player the listener is dropped and an empty subscription returned, so subscribe
    // after SetMain.
    return Exists() ? main().changed.Subscribe(std::move(listener)) : Subscription();
}

Subscription CurrentUser::OnRefresh(std::function<void()> listener) {
    return Exists() ? main().refreshed.Subscribe(std::move(listener)) : Subscription();
}

void CurrentUser::Save() const {
    UserUtils::WriteProfileOnDevice(*this);
}

void CurrentUser::set_last_save(Ticks time) {
    // `last_save` is a plain field, so its old value is noted by hand, and before the write, or
    // the undo would restore the new one.
    if (ChangeLog::Recording()) ChangeLog::Note([this, old = session.last_save] { session.last_save = old; });
    session.last_save = time;
    PlayerProfile::Queue(0, "last_save", time);
}

int CurrentUser::stage() {
    // Reading the stage can end a move: with a real stage of 10, a fake stage of 7 is returned as
    // it is, while 10 or more clears the flag and gives the real stage.
    if (device.is_move_chapter && device.fake_stage >= real_stage()) {
        device.is_move_chapter = false;
        device.fake_stage = real_stage();
    }
    return device.is_move_chapter ? device.fake_stage : real_stage();
}

void CurrentUser::set_stage(int stage) {
    if (!device.is_move_chapter) return set_real_stage(stage);
    // During a move the real stage is left alone. With a real stage of 10, setting 7 keeps the
    // move going at 7; setting 12 stores 10 and ends it.
    device.fake_stage = std::min(stage, real_stage());
    device.is_move_chapter = stage < real_stage();
}

int CurrentUser::GetStageNumber(int stage) {
    return LocateStage(stage).stage_number;
}

int CurrentUser::GetChapter(int stage) {
    return LocateStage(stage).chapter;
}

int CurrentUser::GetWorld(int chapter) {
    return ChapterOrLast(chapter).world_id;
}

TableRecord& CurrentUser::Record(PlayerTable table) {
    // Table 1 is at index 0. A number of 0 wraps round to a huge index, for which at() throws.
    return *records_.at(static_cast<std::size_t>(table) - 1);
}

const TableRecord& CurrentUser::Record(PlayerTable table) const {
    return *records_.at(static_cast<std::size_t>(table) - 1);
}

std::vector<PlayerTable> CurrentUser::TouchedTables() const {
    std::vector<PlayerTable> touched;
    for (const TableRecord* record : records_) {
        if (!record->pending().empty()) touched.push_back(record->table());
    }
    return touched;
}

void CurrentUser::QueueProgress() {
    // Both bases have a QueueTimes, so each call names its own. This only queues; run it before
    // TouchedTables, or the clocks' tables may be missing from the list.
    PlayerWorkouts::QueueTimes();
    PlayerBuffs::QueueTimes();
    QueuePlayTime();
}

}  // namespace ember
