// What the shop and the mailbox offer the other features.
#pragma once

#include <cstdint>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace ember {

class Page;
class Row;

// The tabs of the shop, in their order.
enum class ShopCategory : int32_t { cash, weapon_upgrade, item, package };
enum class MailCategory : int32_t { admin, purchased };

// Applies the daily reset first.
void OpenShop(ShopCategory tab);
// Whether an advertisement product can be taken now.
bool HasFreeShopProduct();

// The answer to a price in cash that cannot be paid, fit for Price::when_short: it offers an advertisement
// and the shop.
void OpenShortOfCash();

// Without a tab, the one that was shown last.
void OpenMailBox();
void OpenMailBox(MailCategory tab);
// Whether an operator's mail or a purchase waits. The player's `refreshed` announces a change.
bool HasMail();

// Call it when the player has been loaded: paid purchases are delivered from then on,
// and goods that the service still owes for mail or coupons are credited.
void StartShop();

// The monthly and festival packages. A product whose new offer has begun counts its purchases from zero
// first.
void OpenLimitedTimeShop();

// The advertisement buffs, opened from the main screen's strip or from a lost boss; the numbers are the
// analytics'.
enum class BuffPlace : int32_t { hud = 1, defeat = 2 };
void OpenBuffs(BuffPlace place);

// Reads the player's videos the first time, then opens their page.
Routine OpenVideos();

// Both pay the flying saucer's reward, a row drawn from the card "sp_reward_get", and throw BadColumn for a
// malformed one. The first shows it in a pop-up; the second, for the automatic saucer, credits it as found,
// which the main screen's notice tells.
Ref<Page> OpenSpecialReward(const Row& drawn);
void CollectSpecialReward(const Row& drawn);

// The four passes. Opening them starts the daily passes again on a new day.
void OpenStagePass();
// Whether some step of a pass can be taken.
bool HasClaimablePass();

// The spin wheel, and whether a ticket waits for it.
void OpenSpinWheel();
bool HasSpinTicket();

}  // namespace ember
