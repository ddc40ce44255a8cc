#pragma once

#include <string>

#include "game/data/rows/pass_rows.h"
#include "game/server/table_param.h"

namespace ember {

// Which rewards of one pass step the player has taken. Changing a flag queues nothing: the page sends
// param().
class PassItem {
public:
    explicit PassItem(int id) : id(id) {}
    virtual ~PassItem() = default;

    int id;
    bool free_rewarded = false;
    bool cash_rewarded = false;

    virtual const PassDesign& design() const = 0;
    // The step's column in its player table.
    virtual TableParam param() const = 0;
};

// A step of either chapter pass.
class StagePassItem : public PassItem {
public:
    using PassItem::PassItem;

    const PassDesign& design() const override;
    TableParam param() const override;
};

// A step of a pass that starts over every day, and that pays its free reward again for an advertisement.
class DailyPassItem : public PassItem {
public:
    using PassItem::PassItem;

    bool ads_rewarded = false;

    std::string serialize() const;
    TableParam param() const override;
};

class PlayTimePassItem : public DailyPassItem {
public:
    using DailyPassItem::DailyPassItem;

    const PassDesign& design() const override;
};

class KillCountPassItem : public DailyPassItem {
public:
    using DailyPassItem::DailyPassItem;

    const PassDesign& design() const override;
};

}  // namespace ember
