#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/ticks.h"
#include "game/data/chart_table.h"
#include "game/data/rows/gacha_rows.h"
#include "game/server/change_log.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"

namespace ember {

class Row;

// The cooldown of a track's free advertisement draw, on the server clock.
struct GachaAdsSchedule {
    // The end of the last cooldown, which may have passed.
    std::optional<Ticks> next_time;

    bool IsPlaying() const;
    // The time left, or "..." when the draw is available.
    std::string GetTimer() const;
};

// The player's progress on one of the four summon tracks. Every setter queues its column in user_gacha.
class GachaItem {
public:
    virtual ~GachaItem() = default;

    // Its end is queued by StartSchedule.
    const GachaAdsSchedule& schedule() const { return schedule_; }

    // Draws made.
    std::int64_t exp() const { return exp_; }
    void set_exp(std::int64_t exp);
    // Level rewards claimed.
    int reward_count() const { return reward_count_; }
    void set_reward_count(int count);
    // The price step of the draw that is paid in goods.
    int core_level() const { return core_level_; }
    void set_core_level(int level);

    // `exp`, but no more than the last level holds.
    std::int64_t limit_exp() const;
    int level() const { return setting_design().level; }
    // Whether the player can pay for the goods draw.
    bool enable_core_gacha() const;
    // The level row whose reward comes next, once the track has reached it; level rewards are taken in order.
    const GachaSettingDesign* next_reward() const;

    const GachaSettingDesign& setting_design() const;
    const GachaGoodsDesign& goods_design() const { return goods_.At(core_level_); }
    const GachaADSDesign& ads_design() const { return ads_.At(1); }
    std::span<const GachaSettingDesign> setting_designs() const { return settings_.rows(); }
    std::span<const GachaGoodsDesign> goods_designs() const { return goods_.rows(); }

    // Starts the advertisement cooldown unless it is running, and queues its end.
    void StartSchedule();

    // Takes this track's columns from the player's row of user_gacha.
    void Deserialize(Reading, const Row& row);

protected:
    GachaItem(std::string_view column_prefix, const ChartTable<GachaSettingDesign>& settings,
              const ChartTable<GachaGoodsDesign>& goods, const ChartTable<GachaADSDesign>& ads);

private:
    std::string Column(std::string_view name) const;
    void Queue(std::string_view name, TypedColumn value) const;

    GachaAdsSchedule schedule_;

    std::string_view column_prefix_;
    const ChartTable<GachaSettingDesign>& settings_;
    const ChartTable<GachaGoodsDesign>& goods_;
    const ChartTable<GachaADSDesign>& ads_;
    Saved<std::int64_t> exp_ = 0;
    Saved<int> reward_count_ = 0;
    Saved<int> core_level_ = 0;
};

class WeaponGachaItem : public GachaItem {
public:
    WeaponGachaItem();
};

class MaxupGachaItem : public GachaItem {
public:
    MaxupGachaItem();
};

class RingGachaItem : public GachaItem {
public:
    RingGachaItem();
};

class PendantGachaItem : public GachaItem {
public:
    PendantGachaItem();
};

}  // namespace ember
