/*
 * Gives shop tests a player whose store and advertisement prompts answer within the call, with
 * whatever `agrees` holds at that moment. Tests flip `agrees` between actions to play a refusal,
 * and a test that needs a late answer replaces the prompt. The remaining helpers clear the screen
 * between steps and read the stored rows, as opposed to the live player that User() gives.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/server/current_user.h"
#include "game/shop/entry.h"
#include "game/shop/purchase/purchase_page.h"
#include "game/ui/message/message_queue.h"
#include "platform/platform.h"
#include "tests/game/support/fault_sweep.h"
#include "tests/game/support/test_player.h"

namespace ember {

// A player whose store confirms, and whose advertisements finish, at once.
class ShopFixture : public PlayerTest {
protected:
    ShopFixture() { AnswerPrompts(); }

    // Hides the base version so that the prompts are set up again after each restart; calling the
    // base directly would skip that.
    void Restart() {
        PlayerTest::Restart();
        AnswerPrompts();
    }

    void AnswerPrompts() {
        platform::Current().prompts.purchase = [this](auto, auto answer) { answer(agrees); };
        platform::Current().prompts.advertisement = [this](int, auto answer) { answer(agrees); };
        Skip(0.5);
    }

    void CloseEverything() {
        // Closing everything can bring up a message that was still waiting, so this goes round
        // again until none waits, but three times at most.
        for (int message = 0; message < 3; ++message) {
            UIAssistant::main().CloseAll();
            Skip(0.5);
            if (MessageQueue::main().waiting().empty()) return;
        }
    }

    static bool IsShowing(const Message& message) {
        return std::ranges::any_of(MessageQueue::main().waiting(),
                                   [&](const auto& entry) { return entry.message == message; });
    }

    static CurrentUser& User() { return CurrentUser::main(); }
    double StoredAmount(ItemID id) {
        const std::string json = Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(id)));
        // An item without a stored row reads as "null", which std::stod would throw on, so it
        // counts as 0.
        return json == "null" ? 0 : std::stod(json);
    }
    std::string StoredPurchases() { return Stored(PlayerTable::user_mail, "shop"); }

    bool agrees = true;
};

}  // namespace ember
