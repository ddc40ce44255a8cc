/*
 * Holds the wheel's draws, payments and motion, apart from the page that shows them. A spin copies
 * the slices from the chart, draws among them by weight, commits tickets and prizes together, and
 * logs once that has succeeded. The result is settled before the wheel moves: RestingAngle turns
 * the won slice's id into a target angle, and WheelMotion::Step brings the wheel there frame by
 * frame. LampLit keeps no state and works out a lamp from the clock and its place alone.
 */
#include "game/shop/wheel/spin_wheel.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"

#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/spending.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

using namespace spin_wheel;

// Returns `to` itself once it is within `most`, with no rounding left over; Step relies on this
// when it compares the angle with its target by ==.
float MoveTowards(float from, float to, float most) {
    if (std::abs(to - from) <= most) return to;
    return from + std::copysign(most, to - from);
}

// Halves go to the even neighbour, whatever the floating-point environment says.
double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double rest = value - below;
    // 2.5 lies halfway above 2, which is even, so it gives 2; 3.5 lies above 3, which is odd, so
    // it gives 4.
    if (rest != 0.5) return rest < 0.5 ? below : below + 1;
    return std::fmod(below, 2) == 0 ? below : below + 1;
}

bool IsEven(double whole) {
    return std::fmod(std::abs(whole), 2) == 0;
}

// Wrapped into [-180, 180].
double Signed(double degrees) {
    double wrapped = std::fmod(degrees, 360);
    if (wrapped < 0) wrapped += 360;
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

// Reads the ticket balance at the moment of logging, so it belongs after the Commit: "keep_goods"
// is what remains once the spins are paid.
void LogSpins(int spins, const Rewards& lines) {
    LogParameters own{{"box_id", static_cast<int>(ItemID::spin)},
                      {"use_goods", spins},
                      {"keep_goods", CurrentUser::main()[ItemID::spin]}};
    AddLines(own, "get_reward", lines);
    LogWithLevels("log_roulette", own);
}

RewardItem LineOf(const SpinWheelDesign& slice) {
    return RewardItem::Goods(slice.item_id, slice.item_count);
}

}  // namespace

std::vector<SpinWheelDesign> WheelSlices() {
    const auto& chart = ChartAssistant::main().spinwheel;
    std::vector<SpinWheelDesign> slices(chart.begin(), chart.end());
    // Sorts a copy, so the chart keeps its own order. Rows with equal ids stay in chart order.
    std::ranges::stable_sort(slices, {}, &SpinWheelDesign::id);
    return slices;
}

std::optional<SpinWheelDesign> PickSlice(std::span<const SpinWheelDesign> slices, float draw) {
    const SpinWheelDesign* last_weighted = nullptr;
    for (const SpinWheelDesign& slice : slices) {
        // With weights 10, 30 and 60, a draw of 35 falls to 25 after the first slice and to -5
        // after the second, which wins.
        draw -= static_cast<float>(slice.percent);
        if (draw <= 0) return slice;
        if (slice.percent > 0) last_weighted = &slice;
    }
    if (last_weighted) return *last_weighted;
    return std::nullopt;
}

std::optional<SpinWheelDesign> EmitReward(std::span<const SpinWheelDesign> slices) {
    double total = 0;
    for (const SpinWheelDesign& slice : slices) total += static_cast<double>(slice.percent);
    // An empty wheel ends here too, since its total is 0.
    if (!(total > 0)) return std::nullopt;
    return PickSlice(slices, static_cast<float>(Random::Shared().Real(0, total)));
}

int AutoSpinCount(double tickets) {
    if (!(tickets > 1)) return 0;
    // Capped while still a double, so a huge balance cannot overflow the int: 2.9 tickets give 2,
    // 250 give 100.
    return static_cast<int>(std::min(std::floor(tickets), static_cast<double>(kMostAutoSpins)));
}

std::optional<SpinWheelDesign> SpinOnce() {
    const std::vector<SpinWheelDesign> slices = WheelSlices();
    const std::optional<SpinWheelDesign> won = EmitReward(slices);
    if (!won) return std::nullopt;
    // The ticket and the prize are saved in one transaction: whatever becomes of it, both or neither arrive.
    if (!Commit({.prices = {{ItemID::spin, 1}}, .goods = {LineOf(*won)}})) return std::nullopt;
    LogSpins(1, {LineOf(*won)});
    return won;
}

std::optional<Rewards> SpinMany(int count) {
    if (count <= 0) return std::nullopt;
    const std::vector<SpinWheelDesign> slices = WheelSlices();
    // A trial draw, thrown away: it shows that the slices can yield a prize before tickets are
    // priced. The loop draws from the same slices, so its draws succeed as well.
    if (!EmitReward(slices)) return std::nullopt;
    const Price tickets{ItemID::spin, static_cast<double>(count)};
    if (!CheckPrices({tickets})) return std::nullopt;
    Rewards lines;
    for (int spin = 0; spin < count; ++spin) {
        if (const std::optional<SpinWheelDesign> won = EmitReward(slices)) AddReward(lines, LineOf(*won));
    }
    if (!Commit({.prices = {tickets}, .goods = lines})) return std::nullopt;
    LogSpins(count, lines);
    return lines;
}

float RestingAngle(int id, int slices, float jitter) {
    const float slice = 360.f / static_cast<float>(std::max(slices, 1));
    // Slice 2 of 8 with no jitter rests at 360 - 90 - 720 = -450, a quarter turn back from
    // upright, which undoes the 90 degrees at which the page lays that slice out. This match needs
    // ids that count from 1 without gaps.
    return 360.f - slice * static_cast<float>(id) - 720.f + slice * std::clamp(jitter, -0.5f, 0.5f);
}

void WheelMotion::Step(double seconds) {
    const auto dt = static_cast<float>(std::max(seconds, 0.0));
    switch (phase_) {
        case Phase::speeding_up:
            // Gains a full-speed share for the time passed, so reaching 500 from rest takes one
            // second; a frame of 0.1 s adds 50.
            speed_ = MoveTowards(speed_, kFullSpeed, kFullSpeed * dt);
            angle_ -= speed_ * dt;
            if (speed_ >= kFullSpeed) phase_ = Phase::full_speed;
            break;
        case Phase::full_speed:
            angle_ -= speed_ * dt;
            full_speed_left_ -= seconds;
            if (full_speed_left_ > 0) break;
            // From here the wheel counts its angle within the turn, so that the target lies ahead of it.
            angle_ = std::fmod(angle_, 360.f);
            if (angle_ < 0) angle_ += 360.f;
            phase_ = Phase::slowing;
            break;
        case Phase::slowing: {
            // The wanted speed shrinks with the distance left: 99 degrees to go ask for 100 per
            // second. The extra 1 keeps the wheel moving over the last fraction of a degree.
            const float wanted = std::min(std::abs(angle_ - target_) + 1, kFullSpeed);
            speed_ = MoveTowards(speed_, wanted, (speed_ + 5) * dt);
            angle_ = MoveTowards(angle_, target_, speed_ * dt);
            if (angle_ == target_) phase_ = Phase::stopped;
            break;
        }
        case Phase::stopped:
            break;
    }
}

bool LampLit(int pattern, double seconds, float angle, int index) {
    const double at = 360.0 * angle;
    switch (pattern) {
        case 1:
            // The rounded value changes parity every half second, so the whole ring blinks
            // together.
            return IsEven(RoundHalfToEven(2 * seconds));
        case 2:
            // An arc of 80 degrees that goes round once a second; Signed keeps it whole where 360
            // meets 0.
            return std::abs(Signed(at - 360 * seconds)) < 40;
        case 3:
            return IsEven(RoundHalfToEven(seconds)) == (index % 2 == 0);
        case 4:
            return std::abs(Signed(at - 360 * seconds)) < 30 || std::abs(Signed(at + 360 * seconds)) < 15;
        case 5:
            // Half a second into each second, a lamp at 0.25 of the ring is lit and one at 0.75 is
            // still dark.
            return seconds - std::floor(seconds) > angle;
        default:
            return false;
    }
}

}  // namespace ember
