#pragma once

#include <deque>

#include "game/core/assistant.h"
#include "game/ui/message/messages.h"

namespace ember {

// The messages that wait for the dialog; the first is the one being shown.
class MessageQueue final : public IAssistant<MessageQueue> {
public:
    struct Entry {
        Message message;
        Future<MessageResult> result;
    };

    Future<MessageResult> Add(Message message);
    const std::deque<Entry>& waiting() const { return waiting_; }
    // Ends the first message as the player chose.
    void Answer(MessageResult result);

private:
    Routine ShowAll();

    std::deque<Entry> waiting_;
    RoutineHandle showing_;
};

}  // namespace ember
