// What the account, settings, ranking and chat pages offer the rest of the game.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/data/ids/country_id.h"

namespace ember {

class Page;
struct Sprite;

// The steps of the login. Each ends only when it has succeeded, and the first at once if it has before.
Routine AskForConsent();
Routine SignIn();
Routine CreateNickName();

// Offers the signed-in guest the identity providers. `on_linked` may run after its caller's page has closed.
void OpenAccountLink(std::function<void()> on_linked);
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

// The flag of a country, null for NONE and unknown numbers; its name, or its number when it has none.
const Sprite* CountryFlag(CountryID country);
std::string CountryName(CountryID country);
// The flag list. A confirmed change opens the account information page.
void OpenSelectFlag();

// The coupons that the table announces, and the box for a typed code. A code pays once, through the service.
void OpenCouponList();
void OpenCouponCode();

// Joins the chat of the player's language; the loading starts it and goes on.
void StartChat();
// The chat's ticker over the main stage's fight, at the HUD's chat anchor; none without that HUD.
Ref<Page> OpenChattingBar();
void CloseChattingBar();
// The main stage's start opens the ticker while the player wants it, and waits for it a bounded time.
Routine OpenChattingBarIfShown();
// Closes the chat page, as a tap on the fight's own controls does.
void CloseChat();
// Puts the ticker back where it was opened, once a panel that lifted it has gone.
void ResetChatBar();

}  // namespace ember
