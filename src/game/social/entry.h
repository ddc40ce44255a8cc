// What the account, settings, ranking and chat pages offer the rest of the game.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace ember {

// The steps of the login. Each ends only when it has succeeded, and the first at once if it has before.
Routine AskForConsent();
Routine SignIn();
Routine CreateNickName();

// Offers the signed-in guest the identity providers. `on_linked` may run after its caller's page has closed.
void OpenAccountLink(std::function<void()> on_linked);
// A change raises Project::onRefreshNickName.
void OpenNickNameChange();
// Gives the platform's stand-ins their dialogs.
void InstallSandboxPrompts();

// The settings, on the tab that was shown last.
void OpenSettings();
// Covers the game, which plays on, until the player slides it away.
void OpenPowerSaving();

// The notice that the server is off. Its only way on is to quit.
void OpenServerStatePage();
// Asks the player to rate the game, and ends when the question has been closed.
Routine AskForReview();

// The ranking page's tabs, in their order.
enum class RankingCategory { power, stage, level, account, brother, damage };
// Opens the ranking page on that tab.
void OpenRankingPage(RankingCategory category);
// What each band of ranks of that ranking earns.
void OpenRankingRewardInformation(RankingCategory category);

}  // namespace ember
