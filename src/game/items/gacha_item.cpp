/*
 * Tracks a player's progress on a summon track and turns it into levels, prices and rewards by
 * looking it up in that track's chart tables. The setters store a value and queue its column at
 * once, and the level is not stored but derived from the number of draws. Construction queues
 * starting values; Deserialize then replaces them with what the player's row holds. The derived
 * classes differ only in their tables and column prefix.
 */
#include "game/items/gacha_item.h"

#include <algorithm>

#include "base/format.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"
#include "game/server/row.h"

namespace ember {
namespace {

const Charts& Tables() {
    return ChartAssistant::main();
}

}  // namespace

bool GachaAdsSchedule::IsPlaying() const {
    // While the server clock is unknown, a recorded cooldown counts as running, so the draw is not
    // offered early. Without a recorded end nothing is running.
    return next_time && (!TrueTime::IsKnown() || *next_time > TrueTime::Now());
}

std::string GachaAdsSchedule::GetTimer() const {
    if (!TrueTime::IsKnown() || !IsPlaying()) return "...";
    return TimerText(*next_time - TrueTime::Now());
}

GachaItem::GachaItem(std::string_view column_prefix, const ChartTable<GachaSettingDesign>& settings,
                     const ChartTable<GachaGoodsDesign>& goods, const ChartTable<GachaADSDesign>& ads)
    : column_prefix_(column_prefix), settings_(settings), goods_(goods), ads_(ads) {
    set_exp(0);
    // Price steps are looked up by this number, so it must name a row of the goods table from the
    // start.
    set_core_level(1);
    set_reward_count(0);
}

void GachaItem::set_exp(std::int64_t exp) {
    exp_ = exp;
    Queue("exp", exp);
}

void GachaItem::set_reward_count(int count) {
    reward_count_ = count;
    Queue("reward_count", count);
}

void GachaItem::set_core_level(int level) {
    core_level_ = level;
    Queue("core_level", level);
}

std::int64_t GachaItem::limit_exp() const {
    // If the last level ends at 1000 draws, 1200 draws count as 1000 here, which keeps
    // setting_design within the table.
    return std::min<std::int64_t>(exp_, settings_.back().last_count);
}

bool GachaItem::enable_core_gacha() const {
    const GachaGoodsDesign& price = goods_design();
    return CurrentUser::main()[price.purchase_id] >= price.purchase_count;
}

const GachaSettingDesign* GachaItem::next_reward() const {
    // With 2 rewards claimed at level 4 this gives the row of level 3; with 4 claimed, 5 is beyond
    // the level and there is none.
    const int next = reward_count_ + 1;
    if (next > level()) return nullptr;
    return settings_.FindIf([next](const GachaSettingDesign& row) { return row.level == next; });
}

const GachaSettingDesign& GachaItem::setting_design() const {
    const std::int64_t draws = limit_exp();
    const GachaSettingDesign* design = settings_.FindIf([draws](const GachaSettingDesign& row) {
        // Both ends belong to the level, so the rows must cover every count without a gap; a count
        // in none of them throws.
        return row.start_count <= draws && draws <= row.last_count;
    });
    if (!design) ThrowMissingRow(settings_.name(), Format("for {0} draws", draws));
    return *design;
}

void GachaItem::StartSchedule() {
    if (!schedule_.IsPlaying()) {
        // The end is a plain optional and not a Saved value, so it has to be noted by hand before
        // it is overwritten.
        NoteValue(schedule_.next_time);
        schedule_.next_time = TrueTime::Now() + ads_design().ad_cooltime * kTicksPerSecond;
    }
    // The end is set on both paths: a running cooldown has one, and otherwise it was just
    // assigned. A running cooldown is queued again unchanged.
    Queue("ads", *schedule_.next_time);
}

void GachaItem::Deserialize(Reading reading, const Row& row) {
    const auto read = [&](std::string_view name, const Row::Reader& reader) {
        // The default that construction queued must not overwrite a column that cannot be read.
        const std::string column = Column(name);
        // A column that is absent is left alone, so its starting value stays queued and gets
        // saved.
        if (row.Has(column) && !row.Read(column, reader))
            CurrentUser::main().Record(PlayerTable::user_gacha).Unqueue(reading, column);
    };
    read("ads", [&](const TypedColumn& value) { schedule_.next_time = value.Long(); });
    read("exp", [&](const TypedColumn& value) {
        // Thrown before the setter runs, so a bad value is neither stored nor queued.
        if (value.Long() < 0) throw BadColumn("a negative number of draws");
        set_exp(value.Long());
    });
    read("core_level", [&](const TypedColumn& value) {
        // goods_design looks up this step without a check of its own, so an unknown one must be
        // refused here.
        if (!goods_.Contains(value.Int())) throw BadColumn("no such price step");
        set_core_level(value.Int());
    });
    read("reward_count", [&](const TypedColumn& value) { set_reward_count(value.Int()); });
}

std::string GachaItem::Column(std::string_view name) const {
    // The tracks share one row of user_gacha, and the prefix keeps their columns apart: the ring
    // track's draws are in "r_exp".
    return std::string(column_prefix_).append(name);
}

void GachaItem::Queue(std::string_view name, TypedColumn value) const {
    CurrentUser::main().Queue(PlayerTable::user_gacha, 0, Column(name), std::move(value));
}

WeaponGachaItem::WeaponGachaItem()
    : GachaItem("", Tables().weapon_gacha_setting, Tables().weapon_gacha_goods, Tables().weapon_gacha_ads) {}

MaxupGachaItem::MaxupGachaItem()
    : GachaItem("mx_", Tables().maxup_gacha_setting, Tables().maxup_gacha_goods, Tables().maxup_gacha_ads) {}

RingGachaItem::RingGachaItem()
    : GachaItem("r_", Tables().ring_gacha_setting, Tables().ring_gacha_goods, Tables().ring_gacha_ads) {}

PendantGachaItem::PendantGachaItem()
    : GachaItem("p_", Tables().pendant_gacha_setting, Tables().pendant_gacha_goods,
                Tables().pendant_gacha_ads) {}

}  // namespace ember
