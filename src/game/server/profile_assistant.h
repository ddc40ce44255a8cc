#pragma once

#include "base/ticks.h"
#include "engine/routine/future.h"
#include "engine/routine/routine.h"
#include "game/core/assistant.h"
#include "rules/player_table.h"

namespace ember {

// Loads the player into CurrentUser and saves, every few minutes, what no feature has saved by itself.
class ProfileAssistant : public IAssistant<ProfileAssistant>, public ISystemService {
public:
    // Reads the device profile.
    Routine SetupAsync() override;

    // Reads the account, the player tables and the probability cards. The data tables must be loaded.
    Routine LoadMyData();
    // Writes the combat power to its ranking and reads the player's rank back. A failure keeps the old rank.
    Routine SetupPowerRanking();

    // The batched save; it does nothing until the player is loaded. Pausing or stopping the client's queue
    // right afterwards sends it and waits a few seconds at most.
    Future<bool> BackEndTableUpdate();

    // The player is loaded.
    bool initialized = false;
    // Local time at which the access token was last found alive or renewed.
    Ticks refresh_token_time = 0;

private:
    Routine PeriodicallyUpdate();

    RoutineHandle periodic_save_;
};

// Whether loading reads the table. The others (a mode's records, the chapters, the videos) are read the first
// time that they are needed.
bool ReadAtSignIn(PlayerTable table);

}  // namespace ember
