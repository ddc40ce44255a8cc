/*
 * Holds a quest's level, count and reward flags, and finds its mission row by quest id and level.
 * Setters change a field and then call Queue, which writes the whole record as one text unless the
 * stored column failed to parse. Some quests take their count from the player's present state, so
 * completion and the saved text go through count() and not the stored field.
 */
#include "game/items/quest_item.h"

#include <algorithm>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/collection_counts.h"
#include "game/server/current_user.h"
#include "game/server/typed_column.h"

namespace ember {
namespace {

const MissionDesign* FindMission(QuestID id, int level) {
    return ChartAssistant::main().mission.FindIf(
        [=](const MissionDesign& row) { return row.type == static_cast<int>(id) && row.level == level; });
}

}  // namespace

QuestItem::QuestItem(QuestID id) : id(id) {
    // Reset and not StartOver, so that creating a record queues nothing.
    Reset();
}

void QuestItem::set_level(int level) {
    level_ = level;
    // Cleared before Queue, which would otherwise return without writing.
    unreadable_ = false;
    Queue();
}

double QuestItem::count() const {
    switch (id) {
        case QuestID::account_level_up:
            return CurrentUser::main().account_level();
        case QuestID::rir_level_up:
            return CurrentUser::main().total_rir_level();
        case QuestID::rir_core_upgrade:
            return CurrentUser::main().core_level();
        case QuestID::rir_maxup_upgrade:
            return CurrentUser::main().core_maxup_level();
        case QuestID::retention_art:
            return OwnedArtCount(CurrentUser::main());
        case QuestID::upgrade_workout:
            return TotalWorkoutLevel(CurrentUser::main());
        case QuestID::levelup_art:
            return ArtLevelUpCount(CurrentUser::main());
        default:
            return count_;
    }
}

void QuestItem::set_count(double count) {
    // The unreadable mark stays as it is, so progress alone does not overwrite a column that
    // failed to parse. Quests with a case in count() store this value but do not report it.
    count_ = std::max(0.0, count);
    Queue();
}

void QuestItem::set_rewarded(bool rewarded) {
    rewarded_ = rewarded;
    unreadable_ = false;
    Queue();
}

bool QuestItem::extra_rewarded() const {
    return extra_rewarded_ && !(design() && design()->kind == MissionDesign::kAchievement);
}

void QuestItem::set_extra_rewarded(bool rewarded) {
    extra_rewarded_ = rewarded;
    Queue();
}

const MissionDesign* QuestItem::design() const {
    // The row is kept until the level changes. A failed search leaves null, so the next call
    // searches again.
    if (!design_ || design_->level != level_) design_ = FindMission(id, level_);
    return design_;
}

bool QuestItem::active() const {
    return design() && design()->active;
}

bool QuestItem::daily() const {
    return design() && design()->kind == MissionDesign::kDaily;
}

bool QuestItem::complete() const {
    return design() && count() >= design()->max;
}

int QuestItem::achievement_last_level() const {
    // Stays 0 when the quest has no achievement rows.
    int last = 0;
    for (const MissionDesign& row : ChartAssistant::main().mission) {
        if (row.kind == MissionDesign::kAchievement && row.type == static_cast<int>(id)) {
            last = std::max(last, row.level);
        }
    }
    return last;
}

void QuestItem::Reset() {
    level_ = 1;
    // design() looks the row up by level_, so the level must be back at 1 before the starting
    // count is taken from that row's minimum.
    count_ = std::max(0.0, design() ? design()->min : 0);
    rewarded_ = false;
    extra_rewarded_ = false;
    unreadable_ = false;
}

void QuestItem::StartOver() {
    Reset();
    Queue();
}

std::string QuestItem::serialize() const {
    return Format("{0},{1},{2},{3}", *level_, std::max(0.0, count()), *rewarded_, extra_rewarded());
}

void QuestItem::Queue() const {
    if (unreadable_) return;
    CurrentUser::main().Queue(PlayerTable::user_quest, static_cast<int>(id),
                              Format("q_{0}", static_cast<int>(id)), serialize());
}

void QuestItem::Deserialize(Reading, const TypedColumn& column) {
    // Set before the first parse, so that it stays set if anything below throws.
    unreadable_ = true;
    const std::vector<TypedColumn> fields = column.Split(3);
    const int level = fields[0].Int();
    const double count = fields[1].Double();
    const bool rewarded = fields[2].Flag();
    // The fourth field is optional: a text with three fields loads with the extra reward not
    // taken.
    const bool extra_rewarded = fields.size() > 3 && fields[3].Flag();
    // Checked while the parsed values are still in locals, so a level without a row leaves the
    // present progress alone.
    if (!FindMission(id, level)) throw BadColumn("no such quest level");

    level_ = level;
    count_ = std::max(0.0, count);
    rewarded_ = rewarded;
    extra_rewarded_ = extra_rewarded;
    unreadable_ = false;
}

}  // namespace ember
