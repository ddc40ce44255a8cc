#pragma once

// What starts over on a new local day. Each does nothing on the day of its last reset, and otherwise resets
// the player's records and saves them. Loading applies them, and so does opening the feature's page.
namespace ember {

class CurrentUser;

// Daily and advertisement products can be bought again.
void DailyShopReset(CurrentUser& user);

// The daily quests count from their start again and can be claimed anew.
enum class DailyQuests { active, all };
void DailyQuestReset(CurrentUser& user, DailyQuests which);

// A dated product whose offer has changed counts its purchases from zero. Unlike the others it goes by the
// offers' dates, on any day.
void DatedOfferRollover(CurrentUser& user);

// Every step of the pass is unclaimed again, and the day's play time or kills count from zero.
void DailyPlayTimePassReset(CurrentUser& user);
void DailyKillCountPassReset(CurrentUser& user);

// The attendance challenge begins again at its first day after a missed day, and on the day after its last
// step, also while the game stays open across those days.
void AttendanceChallengeRestart(CurrentUser& user);

}  // namespace ember
