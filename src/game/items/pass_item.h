#pragma once

#include <string>

#include "game/data/rows/pass_rows.h"
#include "game/server/change_log.h"
#include "rules/player_table.h"

namespace ember {

// Which rewards of one pass step the player has taken. Setting a flag queues the step's column in its table.
class PassItem {
public:
    explicit PassItem(int id) : id(id) {}
    virtual ~PassItem() = default;

    int id;

    bool free_rewarded() const { return free_rewarded_; }
    void set_free_rewarded(bool rewarded);
    bool cash_rewarded() const { return cash_rewarded_; }
    void set_cash_rewarded(bool rewarded);

    virtual const PassDesign& design() const = 0;
    // The step's column in its player table, and its text there.
    virtual PlayerTable table() const = 0;
    virtual std::string key() const = 0;
    virtual std::string serialize() const = 0;

    // Every reward of the step can be taken again.
    virtual void StartOver();

protected:
    void Queue() const;

    Saved<bool> free_rewarded_ = false;
    Saved<bool> cash_rewarded_ = false;
};

// A step of either chapter pass.
class StagePassItem : public PassItem {
public:
    using PassItem::PassItem;

    const PassDesign& design() const override;
    PlayerTable table() const override { return PlayerTable::user_stagepass; }
    std::string key() const override;
    std::string serialize() const override;
};

// A step of a pass that starts over every day, and that pays its free reward again for an advertisement.
class DailyPassItem : public PassItem {
public:
    using PassItem::PassItem;

    bool ads_rewarded() const { return ads_rewarded_; }
    void set_ads_rewarded(bool rewarded);

    std::string key() const override;
    std::string serialize() const override;
    void StartOver() override;

private:
    Saved<bool> ads_rewarded_ = false;
};

class PlayTimePassItem : public DailyPassItem {
public:
    using DailyPassItem::DailyPassItem;

    const PassDesign& design() const override;
    PlayerTable table() const override { return PlayerTable::user_playtimepass; }
};

class KillCountPassItem : public DailyPassItem {
public:
    using DailyPassItem::DailyPassItem;

    const PassDesign& design() const override;
    PlayerTable table() const override { return PlayerTable::user_killcountpass; }
};

}  // namespace ember
