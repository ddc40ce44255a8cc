#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/battle/rule/rule_timer.h"
#include "game/core/scheduled_task.h"

namespace ember {

class Component;

// The countdown of a run. The agit and the damage dungeon count real time; the other modes count on the
// server's clock, so that a run cannot be stretched by pausing the game.
class ModeClock {
public:
    virtual ~ModeClock() = default;

    // The length of the next run.
    virtual void Set(double seconds) = 0;
    // Runs on `owner` until the time is up or Stop is called.
    virtual void Start(Component& owner) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // The time left, and the time used: "01:30".
    virtual std::string GetTimer() const = 0;
    virtual std::string GetElapsedTimer() const = 0;
};

// Counts tenths of a second of real time.
class RealTimeClock final : public ModeClock {
public:
    // In single precision, as the countdown sums its tenths.
    void Set(double seconds) override { timer.Set(static_cast<float>(seconds)); }
    void Start(Component& owner) override;
    void Stop() override { timer.Stop(); }
    bool IsPlaying() const override { return timer.is_playing; }
    std::string GetTimer() const override { return timer.GetTimer(); }
    std::string GetElapsedTimer() const override { return timer.GetElapsedTimer(); }

    RuleTimer timer;
};

// Counts on the server's clock, as a scheduled task under its own name. It needs the server's time, which the
// entry pages make sure of before a run begins.
class ScheduleClock final : public ModeClock, public ScheduledTask {
public:
    explicit ScheduleClock(std::string id) { unique_id = std::move(id); }

    void Set(double seconds) override;
    // The length that Set gave, in ticks.
    Ticks cooldown() const;

    void Start(Component& owner) override;
    void Stop() override;
    bool IsPlaying() const override { return next_time.has_value(); }
    // "..." while the time is not known or the clock does not run.
    std::string GetTimer() const override;
    // "..." until the clock has stopped.
    std::string GetElapsedTimer() const override;

    std::optional<NextCall> OnStart(Ticks now) override;
    void Update(Ticks now) override;

    std::optional<Ticks> start_time;
    std::optional<Ticks> next_time;
    std::optional<Ticks> elapsed_time;

private:
    Ticks cooldown_ = 0;
};

}  // namespace ember
