#pragma once

#include <map>
#include <vector>

#include "base/ticks.h"
#include "game/data/rows/pass_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"

namespace ember {

// `complete` is never stored: whether a step is reached follows from the player's state.
enum class ChallengeState { playing = 0, complete = 1, rewarded = 2 };

// Which steps of one challenge pass have paid their reward. A change queues the pass's columns in
// user_challengepass.
class ChallengePassItem {
public:
    virtual ~ChallengePassItem() = default;

    const ChallengePassType type;

    // This challenge's steps in table order.
    std::vector<const ChallengePassDesign*> designs() const;
    int max_count() const;
    // Steps that are no longer `playing`.
    int complete_count() const;

    ChallengeState GetState(int id) const;
    void SetState(int id, ChallengeState state);
    // Whether the step is reached, claimed or not. False for a step of another challenge.
    bool IsComplete(int id) const;
    // Whether some step is reached and unclaimed.
    bool IsRewardAble() const;

    // Every step back to `playing`.
    virtual void Reset();
    // This challenge's columns of user_challengepass.
    virtual TableParam Serialize() const;
    // Takes the stored map of states. Throws BadColumn, changing nothing, when it is malformed.
    void Deserialize(Reading, const TypedColumn& states);

protected:
    explicit ChallengePassItem(ChallengePassType type) : type(type) {}

    int CountSteps(ChallengeState state) const;
    // Queues the column of the states.
    void Queue() const;

private:
    virtual bool IsReached(double need_count) const = 0;
    const ChallengePassDesign* FindStep(int id) const;

    // The steps that are not `playing`. Stored steps that the table lacks stay here, so that they are
    // written back, but count for nothing.
    std::map<int, ChallengeState> result_;
};

// One step a day, in order, for as long as the player misses no day.
class AttendanceChallengePassItem : public ChallengePassItem {
public:
    AttendanceChallengePassItem() : ChallengePassItem(ChallengePassType::attendance) {}

    // The local time of the last claim; 0 for none.
    Ticks last_attendance_ticks() const { return last_attendance_ticks_; }
    void set_last_attendance_ticks(Ticks time);

    // The day to be claimed next, from 1.
    int attendance_count() const;
    // Local days since the last claim; 1 when there has been none.
    int DayCount() const;
    bool IsNextDay() const { return DayCount() == 1; }
    bool IsAllComplete() const;
    // After a missed day, or on the day after the last step, the ladder begins again at its first day.
    bool StartsOver() const { return DayCount() > 1 || (IsNextDay() && IsAllComplete()); }

    void Reset() override;
    TableParam Serialize() const override;

private:
    bool IsReached(double need_count) const override;

    Saved<Ticks> last_attendance_ticks_ = 0;
};

class ProficiencyChallengePassItem : public ChallengePassItem {
public:
    ProficiencyChallengePassItem() : ChallengePassItem(ChallengePassType::proficiency) {}

private:
    bool IsReached(double need_count) const override;
};

class TierupChallengePassItem : public ChallengePassItem {
public:
    TierupChallengePassItem() : ChallengePassItem(ChallengePassType::tierup) {}

private:
    bool IsReached(double need_count) const override;
};

class AccountLevelChallengePassItem : public ChallengePassItem {
public:
    AccountLevelChallengePassItem() : ChallengePassItem(ChallengePassType::account_level) {}

private:
    bool IsReached(double need_count) const override;
};

}  // namespace ember
