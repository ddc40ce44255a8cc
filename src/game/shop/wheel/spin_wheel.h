// The spin wheel's rules: which slice a ticket wins, what a spin pays, and how the wheel turns onto it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/rows/bonus_rows.h"
#include "game/items/economy/reward_item.h"

namespace ember {

namespace spin_wheel {

// An automatic spin draws at most this many at once.
inline constexpr int kMostAutoSpins = 100;
// Degrees per second at full speed, and degrees turned between two ticks of the pointer.
inline constexpr float kFullSpeed = 500;
inline constexpr float kDegreesPerTick = 20;
// How long the wheel runs at full speed before it slows onto its slice.
inline constexpr double kFullSpeedSeconds = 0.5;

}  // namespace spin_wheel

// The wheel's slices in the order of their ids, which is also their order round the wheel.
std::vector<SpinWheelDesign> WheelSlices();

// The weighted pick of one slice. `draw` lies in [0, total weight], both ends included, and is taken off
// each slice's weight in turn; the first that it does not exceed wins. Single precision can leave a draw
// at the top of the range above them all, which then goes to the last slice with a positive weight.
// Nothing only when no slice has a weight.
std::optional<SpinWheelDesign> PickSlice(std::span<const SpinWheelDesign> slices, float draw);
// The same with a draw of the game's random source.
std::optional<SpinWheelDesign> EmitReward(std::span<const SpinWheelDesign> slices);

// How many spins the automatic spin offers for that many tickets: none below two.
int AutoSpinCount(double tickets);

// Takes one ticket and pays the drawn slice, saved together in one transaction, and logs it. Nothing
// changes, and nothing is given, without a ticket or a slice that can be drawn.
std::optional<SpinWheelDesign> SpinOnce();
// Takes `count` tickets and pays `count` draws, one line per item in the order in which they were first
// drawn. Nothing when the tickets or the slices fall short.
std::optional<Rewards> SpinMany(int count);

// The angle at which the wheel comes to rest on slice `id` of `slices`: at least one more full turn on from
// where it is (angles fall as it turns), `jitter` of a slice from the slice's middle, in [-0.5, 0.5].
float RestingAngle(int id, int slices, float jitter);

// The wheel's motion once it has been given its resting angle: it gathers speed, runs at full speed, then
// slows onto that angle and stops there exactly.
class WheelMotion {
public:
    WheelMotion(float angle, float target) : angle_(angle), target_(target) {}

    // Moves on by a frame of `seconds` of real time.
    void Step(double seconds);

    float angle() const { return angle_; }
    float speed() const { return speed_; }
    bool stopped() const { return phase_ == Phase::stopped; }

private:
    enum class Phase { speeding_up, full_speed, slowing, stopped };

    float angle_;
    float target_;
    float speed_ = 0;
    double full_speed_left_ = spin_wheel::kFullSpeedSeconds;
    Phase phase_ = Phase::speeding_up;
};

// The wheel's lamps take turns in five light patterns. `seconds` is real time, `angle` the lamp's place
// round the ring as a fraction of a turn, `index` its number.
bool LampLit(int pattern, double seconds, float angle, int index);

}  // namespace ember
