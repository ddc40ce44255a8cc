/*
 * Shows messages one at a time, in the order they were added. Add queues a message and starts
 * ShowAll if it is not running; ShowAll opens the dialog for the first entry, waits for it to
 * close and passes the choice to Answer.
 */
#include "game/ui/message/message_queue.h"

#include "game/ui/controls.h"
#include "game/ui/message/message_page.h"

namespace ember {
namespace {

const ComponentClass<MessageQueue> kClass;

}  // namespace

Future<MessageResult> ShowMessage(Message message) {
    return MessageQueue::main().Add(std::move(message));
}

Future<MessageResult> MessageQueue::Add(Message message) {
    // Questions with two buttons are not merged, so each caller gets an answer of its own.
    if (const auto same = std::ranges::find(waiting_, message, &Entry::message);
        same != waiting_.end() && message.type.value_or(MessageButtons::OK) == MessageButtons::OK) {
        return same->result;
    }
    const Future<MessageResult> result = waiting_.emplace_back(Entry{std::move(message), {}}).result;
    if (UIAssistant::Exists() && !showing_.running()) showing_ = Start(ShowAll());
    return result;
}

void MessageQueue::Answer(MessageResult result) {
    const Entry entry = waiting_.front();
    // The entry stays first, so ShowAll opens the same message again.
    if (result == MessageResult::NONE && entry.message.kind != Message::Kind::notice) return;
    // Removed before the result is set, so an equal message added in response is queued anew and
    // not merged with this one.
    waiting_.pop_front();
    if (result == MessageResult::OK && entry.message.kind == Message::Kind::quit) Project::Quit();
    entry.result.Set(result);
}

Routine MessageQueue::ShowAll() {
    while (!waiting_.empty()) {
        // On the top layer, so that not even the loading overlay hides it.
        const auto page = OpenPage<MessagePage>(SafeAreaType::loading_safe_area, [this](MessagePage& page) {
            page.Setup(waiting_.front().message);
        });
        co_await UntilClosed(page);
        // A missing page counts as CANCEL, which ends even an insistent message; NONE would keep
        // it first and the loop would try it again.
        Answer(page ? page->result : MessageResult::CANCEL);
    }
}

}  // namespace ember
