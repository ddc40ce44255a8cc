// Questions, notices and fatal errors, all shown by the one MessagePage:
//
//     if (co_await ShowMessage(LogoutQuestionMessage()) == MessageResult::OK) ...
#pragma once

#include <optional>
#include <string>

#include "engine/routine/future.h"

namespace ember {

enum class MessageButtons { OK, CANCEL, BOTH };
// NONE: the dialog was closed some other way.
enum class MessageResult { NONE, OK, CANCEL };

struct Message {
    enum class Kind {
        notice,
        // It stays until one of its buttons is pressed, even across a change of scene.
        insistent,
        // Insistent, and OK quits the app.
        quit,
    };

    std::string title;
    std::string text;
    // None: the buttons of the dialog shown before it, OK before the first.
    std::optional<MessageButtons> type = MessageButtons::OK;
    Kind kind = Kind::notice;
    // Phrase keys.
    std::string ok_caption = "ui/connect/check_btn";
    std::string cancel_caption = "ui/connect/cancel_btn";
    // The text holds what players wrote, such as a nickname, and is drawn as it stands: no markup.
    bool literal = false;

    bool operator==(const Message&) const = default;
};

// Shows the message once those before it have closed, and gives its own result. A message that only has an OK
// button, or keeps the buttons before it, merges with an equal one that is still showing or waiting.
Future<MessageResult> ShowMessage(Message message);

// Says that something the game needs has failed. Ends when the player wants to try again; the other choice
// quits.
Routine OfferRetryOrQuit(std::string text);

Message QuitMessage(std::string title, std::string text);
Message LoginFailedQuitMessage();
Message SignedInElsewhereMessage();
Message BanUserQuitMessage();
Message FederationQuitMessage();
Message NetworkNotWorkMessage();
Message NickNameLengthMessage();
Message NickNameSlangMessage();
Message NickNameDuplicationMessage();
Message LogoutQuestionMessage();
// Account deletion asks twice.
Message FirstSignoutQuestionMessage();
Message LastSignoutQuestionMessage();
// The service kept the account: the deletion failed or was not answered.
Message SignoutFailedMessage();
// Neither the deletion nor the question after it was answered.
Message SignoutUnknownMessage();
// The fonts, flags and libraries that the game is made with.
Message CreditsMessage();
// An empty or unknown coupon code, and one that this account has used.
Message InvalidateCouponMessage();
Message CouponUsedMessage();
// Nothing on this device opened the link. OK copies its address.
Message LinkFailedMessage(const std::string& url);
// The service did not store the new country.
Message CountryFailedMessage();
// Whether to go to the costume tab, where the portrait is chosen.
Message OpenCostumeMessage();
Message WeaponAutoEquipMessage(int weapon_id);
Message AccessoryAutoEquipMessage(int accessory_id);
// Keeps the buttons of the dialog before it.
Message NotLoadedAdsMessage();
Message MailReceiveFailedMessage();
// The premium reward of a pass that has not been bought.
Message StagePassInduceMessage();

}  // namespace ember
