#pragma once

// Readers that rebuild the player's progress from a row of one player table. A column that is malformed or
// names an unknown id is logged and skipped.
//
// The daily passes, the shop and the attendance challenge save a reset when a day has passed, so the table's
// keys must be recorded, and the profile read, before they are called.
namespace ember {

class CurrentUser;
class StoredRow;

void ReadQuests(CurrentUser& user, const StoredRow& row);           // user_quest
void ReadChapterPass(CurrentUser& user, const StoredRow& row);      // user_stagepass
void ReadPlayTimePass(CurrentUser& user, const StoredRow& row);     // user_playtimepass
void ReadKillCountPass(CurrentUser& user, const StoredRow& row);    // user_killcountpass
void ReadShop(CurrentUser& user, const StoredRow& row);             // user_shop
void ReadChallengePasses(CurrentUser& user, const StoredRow& row);  // user_challengepass
void ReadGacha(CurrentUser& user, const StoredRow& row);            // user_gacha
void ReadBrotherDungeon(CurrentUser& user, const StoredRow& row);   // user_brother
void ReadDefence(CurrentUser& user, const StoredRow& row);          // user_defence

}  // namespace ember
