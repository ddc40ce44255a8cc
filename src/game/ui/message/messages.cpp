/*
 * Builds the game's standard messages from phrase keys and runs the question that offers a retry.
 * Most builders go through Notice, QuitMessage or AutoEquipMessage and only return a Message;
 * nothing appears until it is given to ShowMessage. Title and text are translated here, when the
 * message is made, while the captions stay keys that MessagePage translates when it shows them.
 */
#include "game/ui/message/messages.h"

#include "game/core/localization_assistant.h"
#include "game/core/project.h"

namespace ember {
namespace {

// Kind and captions keep their defaults, so the result can be dismissed without pressing a button,
// and a caller must be ready for MessageResult::NONE.
Message Notice(const char* title_key, const char* text_key, MessageButtons type = MessageButtons::OK) {
    return {Phrase(title_key), Phrase(text_key), type};
}

// The translated item name becomes the argument of the sentence, which weapons and accessories
// share.
Message AutoEquipMessage(const std::string& name_key) {
    return {Phrase("UI/weapon/popup/stat/btn_use"), Phrase("weapon/auto_use_msg", Phrase(name_key))};
}

}  // namespace

Routine OfferRetryOrQuit(std::string text) {
    const Message question{Phrase("ui/server/error"), std::move(text),        MessageButtons::BOTH,
                           Message::Kind::insistent,  "ui/connect/retry_btn", "ui/connect/exit_btn"};
    // The question is insistent, so closing it some other way brings it back. Any result but OK
    // goes on to quit.
    if (co_await ShowMessage(question) == MessageResult::OK) co_return;
    Project::Quit();
    // Never ends. Returning after Quit would look to the caller like the choice to try again.
    co_await Until([] { return false; });
}

// Takes finished text, not keys. MessageQueue::Answer does the quitting when OK is pressed, so
// callers need not act on the result.
Message QuitMessage(std::string title, std::string text) {
    return {std::move(title), std::move(text), MessageButtons::OK, Message::Kind::quit};
}

Message LoginFailedQuitMessage() {
    return QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("ui/connect/login_fail_msg"));
}

Message SignedInElsewhereMessage() {
    return QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("ui/connect/other_device_msg"));
}

Message BanUserQuitMessage() {
    return QuitMessage(Phrase("ui/connect/exit_btn"), Phrase("ui/connect/block_msg"));
}

Message FederationQuitMessage() {
    return QuitMessage(Phrase("UI/setting/info/login_btn"), Phrase("UI/setting/info/login/popup/msg_change"));
}

Message NetworkNotWorkMessage() {
    return Notice("ui/connect/exit_btn", "ui/connect/network_error_msg");
}

Message NickNameLengthMessage() {
    return Notice("ui/nickname/title", "ui/nickname/error_input_msg");
}

Message NickNameSlangMessage() {
    return Notice("ui/nickname/title", "ui/nickname/error_slang_msg");
}

Message NickNameDuplicationMessage() {
    return Notice("ui/nickname/title", "ui/nickname/error_msg");
}

Message LogoutQuestionMessage() {
    // Both buttons, so only MessageResult::OK is consent; CANCEL and NONE both mean no.
    return Notice("UI/setting/info/logout_btn", "UI/setting/info/logout/popup/msg", MessageButtons::BOTH);
}

Message FirstSignoutQuestionMessage() {
    return Notice("UI/setting/info/withdraw_btn", "UI/setting/info/withdraw/popup/msg", MessageButtons::BOTH);
}

Message LastSignoutQuestionMessage() {
    return Notice("UI/setting/info/withdraw_btn", "UI/setting/info/withdraw/popup/msg2",
                  MessageButtons::BOTH);
}

Message SignoutFailedMessage() {
    return Notice("UI/setting/info/withdraw_btn", "UI/setting/info/withdraw/fail_msg");
}

Message SignoutUnknownMessage() {
    return Notice("UI/setting/info/withdraw_btn", "UI/setting/info/withdraw/unknown_msg");
}

Message CreditsMessage() {
    return Notice("UI/setting/info/credit", "UI/setting/info/credit/msg");
}

Message InvalidateCouponMessage() {
    // Has just the cancel button, so it never yields OK. MessageQueue also does not merge such
    // messages: two equal ones are shown one after the other.
    return Notice("UI/setting/game/coupon_btn", "UI/setting/game/coupon/no_msg", MessageButtons::CANCEL);
}

Message CouponUsedMessage() {
    return Notice("UI/setting/game/coupon_btn", "UI/setting/game/coupon/used_msg");
}

Message LinkFailedMessage(const std::string& url) {
    // Drawn without markup, so the address appears exactly as it is. The blank line sets it apart
    // from the sentence.
    return {.title = Phrase("link/title"),
            .text = Phrase("link/failed_msg") + "\n\n" + url,
            .type = MessageButtons::BOTH,
            .ok_caption = "link/copy_btn",
            .literal = true};
}

Message CountryFailedMessage() {
    return Notice("account/country", "account/country/fail_msg");
}

Message OpenCostumeMessage() {
    // Replaces the default captions with yes and no. These must be keys, not translated text,
    // since MessagePage looks them up.
    Message message = Notice("ui/zodo/tab/costume", "UI/pofile_popup/change_msg", MessageButtons::BOTH);
    message.ok_caption = "UI/yes_btn";
    message.cancel_caption = "UI/no_btn";
    return message;
}

Message WeaponAutoEquipMessage(int weapon_id) {
    // For weapon 7 the name key is "weapon/7/name".
    return AutoEquipMessage(Format("weapon/{0}/name", weapon_id));
}

Message AccessoryAutoEquipMessage(int accessory_id) {
    return AutoEquipMessage(Format("acc/{0}/name", accessory_id));
}

Message NotLoadedAdsMessage() {
    Message message = Notice("UI/gacha/ad_title", "AD/empty_msg");
    // Notice has set OK, so the choice is cleared here. After a question with two buttons this
    // message shows two as well, yet it still merges like one with only OK.
    message.type.reset();
    return message;
}

Message MailReceiveFailedMessage() {
    return Notice("ui/server/error", "UI/mail/get/failmsg");
}

Message StagePassInduceMessage() {
    return Notice("UI/setting/aram", "UI/pass/popup_msg");
}

}  // namespace ember
