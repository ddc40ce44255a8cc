#pragma once

#include <functional>
#include <string>

#include "base/signal.h"
#include "engine/scene/field.h"
#include "game/core/assistant.h"
#include "game/core/content.h"

namespace ember {

class IRule;

// The level being played.
struct Session {
    static Session& current();

    // None between levels.
    Ref<IRule> rule;
    bool is_playing = false;
};

// Starts a level by the name of its rule, and tears it down before the next.
class SessionAssistant final : public IAssistant<SessionAssistant> {
public:
    // False when no level could be started. `prepare` is given the rule before it loads.
    Task<bool> StartLevel(std::string rule_name, std::function<void(IRule&)> prepare = {});
    Routine Quit();

    // The parent of the running rule and of the effects on the field.
    Field<Object> contents_folder{this, "contentsFolder"};
    // Raised as a tear-down begins, while the level is still whole: the last chance to credit what it owes.
    Signal<> on_quitting;
    // Raised when the fight's own counts move (a round, a wave, a kill in a mode), for the HUD that shows
    // them. They are not the player's: nothing of them is saved until the run is settled.
    Signal<> progressed;
    bool quitting = false;

private:
    friend struct Session;

    Session session_;
};

inline Session& Session::current() {
    return SessionAssistant::main().session_;
}

}  // namespace ember
