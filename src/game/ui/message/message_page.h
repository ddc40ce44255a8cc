#pragma once

#include "game/ui/controls.h"
#include "game/ui/message/messages.h"

namespace ember {

// The dialog behind ShowMessage.
class MessagePage final : public Page {
public:
    void Setup(const Message& message);

    MessageResult result = MessageResult::NONE;
    // The buttons shown, kept for a message that does not choose its own.
    MessageButtons type = MessageButtons::OK;

private:
    void Bind() override;
    void Leave(MessageResult choice);

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_message{this, "txt_message"};
    Field<Button> btn_ok{this, "btn_ok"};
    Field<Button> btn_cancel{this, "btn_cancel"};
    Field<Text> txt_ok{this, "txt_ok"};
    Field<Text> txt_cancel{this, "txt_cancel"};
};

}  // namespace ember
