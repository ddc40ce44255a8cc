/*
 * Keeps which steps of a challenge have paid and decides which can be claimed now. The base class
 * stores only the states above `playing`, in a map by step id, and its subclasses supply
 * IsReached, which compares a step's need with the player's weapon grade, tier, account level or
 * attendance day. The attendance pass also keeps the time of the last claim. A change of state
 * alters the map first and then queues the whole of it as one column.
 */
#include "game/items/challenge_pass_item.h"

#include <algorithm>

#include "base/log.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"

namespace ember {

std::vector<const ChallengePassDesign*> ChallengePassItem::designs() const {
    return ChartAssistant::main().challenge_pass.Where(
        [this](const ChallengePassDesign& step) { return step.type == type; });
}

int ChallengePassItem::max_count() const {
    return static_cast<int>(designs().size());
}

int ChallengePassItem::complete_count() const {
    return max_count() - CountSteps(ChallengeState::playing);
}

ChallengeState ChallengePassItem::GetState(int id) const {
    const auto entry = result_.find(id);
    return entry == result_.end() ? ChallengeState::playing : entry->second;
}

void ChallengePassItem::SetState(int id, ChallengeState state) {
    NoteValue(result_);
    if (state > ChallengeState::playing) {
        result_[id] = state;
    } else {
        result_.erase(id);
    }
    Queue();
}

bool ChallengePassItem::IsComplete(int id) const {
    const ChallengePassDesign* step = FindStep(id);
    return step && IsReached(step->need_count);
}

bool ChallengePassItem::IsRewardAble() const {
    return std::ranges::any_of(designs(), [this](const ChallengePassDesign* step) {
        return GetState(step->id) == ChallengeState::playing && IsReached(step->need_count);
    });
}

void ChallengePassItem::Reset() {
    NoteValue(result_);
    result_.clear();
    Queue();
}

TableParam ChallengePassItem::Serialize() const {
    std::map<std::string, int> states;
    for (const auto& [id, state] : result_) states.emplace(std::to_string(id), static_cast<int>(state));
    return {{NameOf(type), states}};
}

void ChallengePassItem::Queue() const {
    // The qualified call bypasses the attendance override, so only the column of states is built
    // here.
    const TableParam columns = ChallengePassItem::Serialize();
    CurrentUser::main().Queue(PlayerTable::user_challengepass, static_cast<int>(type), NameOf(type),
                              *columns.Find(NameOf(type)));
}

void ChallengePassItem::Deserialize(Reading, const TypedColumn& states) {
    Pairs<int, ChallengeState> stored;
    for (const auto& [id, state] : states.Map()) {
        stored.emplace_back(TypedColumn(id).Int(), static_cast<ChallengeState>(state.Int()));
    }
    // Parsing is finished before the first state is set, so a bad entry throws with result_
    // untouched. The entries are laid over the present ones: a step that the column lacks keeps
    // its state.
    for (const auto& [id, state] : stored) {
        if (!FindStep(id)) LogWarning("The {} challenge has no step {}", NameOf(type), id);
        SetState(id, state);
    }
}

int ChallengePassItem::CountSteps(ChallengeState state) const {
    return static_cast<int>(std::ranges::count_if(
        designs(), [&](const ChallengePassDesign* step) { return GetState(step->id) == state; }));
}

const ChallengePassDesign* ChallengePassItem::FindStep(int id) const {
    // The table is shared by the challenges, so the id may belong to a step of another one, which
    // counts as not found.
    const ChallengePassDesign* step = ChartAssistant::main().challenge_pass.Find(id);
    return step && step->type == type ? step : nullptr;
}

int AttendanceChallengePassItem::attendance_count() const {
    return CountSteps(ChallengeState::rewarded) + 1;
}

int AttendanceChallengePassItem::DayCount() const {
    if (last_attendance_ticks_ <= 0) return 1;
    // Each time is cut to whole days before subtracting, so a claim at 23:59 is one day old at
    // 00:01, and a claim earlier today gives 0.
    return static_cast<int>(TrueTime::NowLocal() / kTicksPerDay - last_attendance_ticks_ / kTicksPerDay);
}

bool AttendanceChallengePassItem::IsAllComplete() const {
    return CountSteps(ChallengeState::rewarded) == max_count();
}

void AttendanceChallengePassItem::set_last_attendance_ticks(Ticks time) {
    last_attendance_ticks_ = time;
    CurrentUser::main().Queue(PlayerTable::user_challengepass, static_cast<int>(type),
                              "last_attendance_ticks", time);
}

void AttendanceChallengePassItem::Reset() {
    // A time of 0 makes DayCount return 1, so the first day can be claimed at once after a reset.
    set_last_attendance_ticks(0);
    ChallengePassItem::Reset();
}

TableParam AttendanceChallengePassItem::Serialize() const {
    return ChallengePassItem::Serialize().Set("last_attendance_ticks", *last_attendance_ticks_);
}

bool AttendanceChallengePassItem::IsReached(double need_count) const {
    // Equality keeps a day to its own step: with 3 steps rewarded, only a need of 4 is reached,
    // and only on the day after the last claim.
    return IsNextDay() && need_count == attendance_count();
}

bool ProficiencyChallengePassItem::IsReached(double need_count) const {
    // A rise from grade 2 to 5 opens the steps that need 3, 4 and 5 together.
    return need_count <= CurrentUser::main().weapon_grade();
}

bool TierupChallengePassItem::IsReached(double need_count) const {
    return need_count <= CurrentUser::main().tier().grade();
}

bool AccountLevelChallengePassItem::IsReached(double need_count) const {
    return need_count <= CurrentUser::main().account_level();
}

}  // namespace ember
