/*
 * Keeps a list of instances for each template name, in which parked and handed-out ones stand side
 * by side; being a child of the shelf is what marks one as free. Take reuses a free instance or
 * builds one, and Restore puts it back on the shelf. SetupAsync starts a background sweep that
 * destroys inactive instances by the time of their last hand-out.
 */
#include "game/core/pool_assistant.h"

#include <map>

#include "base/scope_guard.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_registry.h"
#include "engine/scene/templates.h"
#include "game/core/session.h"
#include "platform/platform.h"

namespace ember {
namespace {

const ComponentClass<PoolAssistant> kClass;

// A limit counts parked and handed-out instances together. A name that is not listed has no limit.
const std::map<std::string, size_t> kLimits = {
    {"DropItemEffect", 10}, {"CollectionEffect", 10}, {"Savingman01", 3},  {"Savingman02", 3},
    {"Savingman03", 3},     {"HitEffect_01", 3},      {"HitEffect_02", 3}, {"HitEffect_03", 3},
    {"DamageScore", 5},     {"DestroyingEffect", 5},  {"TouchEffect", 5},  {"ElectricityBall", 5},
    {"LevelupEffect", 5}};

constexpr double kSweepSeconds = 60;

Ticks DeviceNow() {
    return platform::Current().device.utc_now();
}

}  // namespace

Routine PoolAssistant::SetupAsync() {
    Start(UnloadUnusedAssets());
    co_return;
}

IContent* PoolAssistant::Take(const std::string& name) {
    auto& instances = container_[name];
    // Destroyed instances leave the list here, before the size is held against the limit.
    std::erase_if(instances, [](const Ref<IContent>& instance) { return !instance; });
    const auto parked = std::ranges::find_if(
        instances, [this](const auto& instance) { return instance->object().parent() == shelf_.get(); });
    IContent* content = parked == instances.end() ? nullptr : parked->get();
    if (!content) {
        // Reached only when nothing is parked: with three HitEffect_01 handed out, a fourth
        // request gets null.
        if (const auto limit = kLimits.find(name);
            limit != kLimits.end() && instances.size() >= limit->second) {
            return nullptr;
        }
        content = Instantiate(name);
        if (!content) return nullptr;
        instances.push_back(content);
        ++object_count_;
    }
    // Off the shelf at once, so that the next caller gets another.
    content->object().SetParent(Scene::main().root());
    // Idle time runs from the hand-out, not the return: one used for 70 seconds is old enough for
    // the sweep as soon as it is parked.
    content->active_ticks = DeviceNow();
    return content;
}

IContent* PoolAssistant::Instantiate(const std::string& name) {
    if (!Templates::main().Contains(name)) {
        LogError("There is no template {} to pool", name);
        return nullptr;
    }
    Object* made = nullptr;
    // Built under the shelf, so that it counts as parked until Take moves it out.
    if (!Guarded(name, [&] { made = &Templates::main().Instantiate(name, *shelf_, false); })) return nullptr;
    if (IContent* content = made->Get<IContent>()) return content;
    LogError("The template {} is not pooled content", name);
    made->Destroy();
    return nullptr;
}

// Does nothing for an instance already on the shelf, so a second call is harmless and life_ rises
// once for each real return.
void PoolAssistant::Restore(IContent& content) {
    Object& object = content.object();
    // The pool is hidden only while the whole game is being taken down.
    if (!visible() || content.destroyed() || content.StaysOutOfPool() || object.parent() == shelf_.get())
        return;
    ++content.life_;
    Guarded(object.name, [&] { content.OnRestore(); });
    // For an effect, deactivation also leads to Reset through OnDisable.
    object.SetActive(false);
    object.SetParent(*shelf_);
    object.position = {};
    object.rotation = 0;
}

Routine PoolAssistant::Restore() {
    // A snapshot, because any touch can emit a new object meanwhile.
    std::vector<Lease<IContent>> in_use;
    for (const auto& [name, instances] : container_) {
        for (const Ref<IContent>& instance : instances) {
            if (instance && !instance->StaysOutOfPool() && instance->object().active_self()) {
                in_use.push_back(instance.get());
            }
        }
    }
    for (const Lease<IContent>& content : in_use) {
        if (!content) continue;
        Restore(*content);
        co_await NextFrame();
    }
    co_await EndOfFrame();
}

Routine PoolAssistant::CollectDestroy(bool compulsion) {
    if (SessionAssistant::main().quitting && !compulsion) co_return;
    // Held until the routine ends, so destroying() stays true through the wait for the end of the
    // frame.
    const auto busy = RaiseFlag(destroying_);
    std::vector<Ref<IContent>> idle;
    for (const auto& [name, instances] : container_) {
        for (const Ref<IContent>& instance : instances) {
            if (!instance || instance->StaysOutOfPool() || instance->object().active_self()) continue;
            // Handed out at second 10 and soon returned, an instance is 50 seconds old at a sweep
            // at second 60 and survives; a sweep at second 120 takes it.
            if (DeviceNow() - instance->active_ticks >= kTicksPerMinute) idle.push_back(instance);
        }
    }
    // Destruction is a second pass over a separate list. The dead Refs stay in container_ until
    // Take next runs for their name.
    for (const Ref<IContent>& content : idle) {
        if (content) content->object().Destroy();
        --object_count_;
    }
    co_await EndOfFrame();
}

Routine PoolAssistant::UnloadUnusedAssets() {
    while (true) {
        co_await RealSeconds(kSweepSeconds);
        co_await CollectDestroy(false);
    }
}

}  // namespace ember
