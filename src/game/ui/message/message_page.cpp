/*
 * Fills the shared dialog from one Message and records which button closed it. MessageQueue calls
 * Setup for each message and reads `result` once the page has closed.
 */
#include "game/ui/message/message_page.h"

namespace ember {
namespace {

const ComponentClass<MessagePage> kClass;

}  // namespace

void MessagePage::Setup(const Message& message) {
    // The page is reused, so an old choice would otherwise count as the answer to this message.
    result = MessageResult::NONE;
    txt_title->set_text(message.title);
    TextStyle style = txt_message->style();
    style.literal = message.literal;
    txt_message->set_style(style);
    txt_message->set_text(message.text);
    txt_ok->set_text(Phrase(message.ok_caption));
    txt_cancel->set_text(Phrase(message.cancel_caption));
    if (message.type) type = *message.type;
    btn_ok->SetVisible(type != MessageButtons::CANCEL);
    btn_cancel->SetVisible(type != MessageButtons::OK);
    // Only a notice can be dismissed without a choice. Page::Open also reads this flag to decide
    // whether the page joins the history.
    cancelable = message.kind == Message::Kind::notice;
    btn_bg_close->set_interactable(cancelable);
    btn_close->SetVisible(cancelable);
}

void MessagePage::Bind() {
    disposer += OnClick(btn_ok, [this] { Leave(MessageResult::OK); });
    disposer += OnClick(btn_cancel, [this] { Leave(MessageResult::CANCEL); });
}

void MessagePage::Leave(MessageResult choice) {
    result = choice;
    Close();
}

}  // namespace ember
