/*
 * Opens boxes in a coroutine behind the reward page and picks the kinds that an open-all covers.
 * OpenBoxes hands its arguments to the shared controller and opens the page; Setup then takes one
 * kind at a time through draw, settle and collect into result. A kind is settled before the next
 * is drawn, so a later failure does not undo it.
 */
#include "game/equipment/boxes/box_opening.h"

#include <algorithm>
#include <cmath>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/scope_guard.h"
#include "engine/scene/time.h"
#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/boxes/box_draws.h"
#include "game/server/current_user.h"
#include "game/ui/message/messages.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

int Held(ItemID box) {
    const auto& inventory = CurrentUser::main().amounts();
    const auto found = inventory.find(box);
    return found == inventory.end() ? 0 : Saturate<int>(std::floor(found->second));
}

}  // namespace

Routine BoxRewardController::Setup() {
    if (running_) co_return;
    running_ = true;
    // Clears the flag on every way out, the failed co_return included; otherwise no later opening
    // could start.
    const ScopeGuard done([this] { running_ = false; });
    // The openers rewrite the fields for the next opening, which may be asked for while this one runs.
    const std::vector<ItemID> kinds = box_ids;
    const BoxOpenType type = open_type;
    result.clear();
    PlaySound("box_shake");
    const double suspense_ends = Time::main().now + kSuspenseSeconds;

    int remaining = type == BoxOpenType::All ? limit_backend_probability : 1;
    for (const ItemID box : kinds) {
        if (remaining <= 0) break;
        if (!ChartAssistant::main().box.Contains(box)) continue;
        // With 60 and 70 held and a limit of 100, the first kind opens 60 and the second 40.
        const int count = std::min(Held(box), remaining);
        if (count <= 0) continue;

        std::optional<Rewards> draws;
        // Only the draw is retried: attempts 0 to 3 make four tries, with a pause before each but
        // the first. Settling is tried once.
        for (int attempt = 0; attempt <= kRetries && !draws; ++attempt) {
            if (attempt > 0) co_await Seconds(kRetrySeconds);
            draws = co_await DrawBoxes(BoxLines(box), count, kAnswerSeconds);
        }
        if (!draws || !SettleBoxes(box, count, *draws)) {
            result.clear();
            UIAssistant::main().Close<RewardPage>();
            ShowMessage({Phrase("ui/server/error"), Phrase("UI/bag/boxopen/error")});
            co_return;
        }
        remaining -= count;
        for (const RewardItem& line : *draws) AddReward(result, line);
    }
    // Timed from the start of the shake, so slow draws use up the wait instead of adding to it.
    co_await Until([suspense_ends] { return Time::main().now >= suspense_ends; });
}

std::string BoxRewardController::SuspenseIcon() const {
    return box_ids.empty() ? "" : NameOf(box_ids.front());
}

bool OpenBoxes(std::vector<ItemID> box_ids, BoxOpenType type) {
    BoxRewardController& controller = Resolve<BoxRewardController>();
    if (controller.running() || UIAssistant::main().FindOpen<RewardPage>()) return false;
    // Set before the page opens, since Setup copies them at its start.
    controller.box_ids = std::move(box_ids);
    controller.open_type = type;
    return OpenWith<RewardPage, BoxRewardController>(SafeAreaType::front_safe_area) != nullptr;
}

std::vector<ItemID> BoxesToOpenAll() {
    std::vector<ItemID> kinds;
    int64_t sum = 0;
    for (const auto& [id, amount] : CurrentUser::main().amounts()) {
        if (!ItemCounter::IsBox(static_cast<int>(id)) || Held(id) <= 0) continue;
        kinds.push_back(id);
        sum += Held(id);
        // The kind that crosses the limit is still listed; Setup opens just part of it.
        if (sum >= BoxRewardController::limit_backend_probability) break;
    }
    return kinds;
}

}  // namespace ember
