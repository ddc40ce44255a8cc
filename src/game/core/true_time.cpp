/*
 * Keeps the server's time and drives the scheduled tasks from it. SetupAsync fetches the time and
 * SetTime starts the clock, which also restarts the tasks already listed. From then on OnUpdate
 * advances the clock each frame and updates the tasks, whose places are emptied at once but
 * removed only there.
 */
#include "game/core/true_time.h"

#include "base/numbers.h"
#include "engine/routine/future.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/time.h"
#include "platform/platform.h"
#include "platform/service/service_client.h"

namespace ember {
namespace {

const ComponentClass<TrueTime> kClass;

constexpr int kAttempts = 3;
constexpr double kAnswerSeconds = 8;

}  // namespace

Routine TrueTime::SetupAsync() {
    const Ticks zone = platform::Current().device.utc_offset();
    // With no usable answer this takes up to 3 x (8 + 0.5) = 25.5 seconds before it throws.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A future for each attempt, so that a late answer to one that timed out is not taken for
        // the next one's.
        const Future<platform::ServerResponse> request;
        platform::Current().service.Async(platform::calls::ServerTime(),
                                          [request](const auto& answer) { request.Set(answer); });
        const auto answer = co_await WithTimeout(request, kAnswerSeconds);
        if (const auto utc = answer ? TryParseTime(answer->Text("utcTime"), zone) : std::nullopt) {
            SetTime(*utc, zone);
            co_return;
        }
        co_await RealSeconds(0.5);
    }
    throw std::runtime_error("the server's time is not to be had");
}

void TrueTime::SetTime(Ticks utc, Ticks zone) {
    now_ = utc;
    time_zone_ = zone;
    // The list is emptied first because Schedule adds each task to it again.
    for (ScheduledTask* waiting : std::exchange(tasks_, {})) {
        if (waiting) Guarded("scheduled task", [&] { Schedule(*waiting); });
    }
}

Ticks TrueTime::Now() {
    if (!IsKnown()) throw std::runtime_error("Current time is unknow. NTP servers are not avaliable.");
    return *main().now_;
}

void TrueTime::Schedule(ScheduledTask& task) {
    auto& tasks = main().tasks_;
    for (ScheduledTask*& other : tasks) {
        if (other == &task || (other && task.unique_id && other->unique_id == task.unique_id))
            other = nullptr;
    }
    // Listed before OnStart, so a task whose OnStart throws still keeps its place.
    tasks.push_back(&task);
    if (IsKnown()) task.next_call = task.OnStart(Now());
}

void TrueTime::Unschedule(ScheduledTask& task) {
    // A task may be destroyed after the clock is gone.
    if (Exists()) std::ranges::replace(main().tasks_, &task, static_cast<ScheduledTask*>(nullptr));
}

void TrueTime::ReSchedule(const std::optional<std::string>& unique_id, Ticks time) {
    for (ScheduledTask* task : main().tasks_) {
        if (!task || task->unique_id != unique_id) continue;
        if (task->next_call) task->next_call->time = time;
        return;
    }
}

void TrueTime::OnUpdate() {
    if (!now_) return;
    carried_milliseconds_ += Time::main().unscaled_delta * 1000;
    // At 16.7 ms a frame the first adds 17 and carries -0.3, the next adds 16 and carries 0.4. The
    // lower bound keeps a negative carry from turning the clock back.
    const auto milliseconds = Saturate<int64_t>(std::max(std::round(carried_milliseconds_), 0.0));
    carried_milliseconds_ -= static_cast<double>(milliseconds);
    *now_ += milliseconds * kTicksPerMillisecond;
    elapsed_ += milliseconds * kTicksPerMillisecond;

    std::erase(tasks_, nullptr);
    // Goes by index because an action may schedule a task and grow the vector. The time is checked
    // again because an action may forget it.
    for (size_t i = 0, count = tasks_.size(); i < count && now_; ++i) {
        if (tasks_[i]) Guarded("scheduled task", [&] { tasks_[i]->Update(*now_); });
    }
}

}  // namespace ember
