// What must hold for any text that arrives as a chat message, for the tests and the fuzzer alike.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "game/social/chat/chat_tag.h"

namespace ember {

// Empty when the text is read soundly; otherwise what went wrong.
inline std::string CheckChatText(std::string_view message) {
    const ReadChat read = ReadChatMessage(message);
    if (!read.tag) return message.find('#') == std::string_view::npos ? "" : "a tag was lost";
    const ChatSenderTag& tag = *read.tag;
    if (tag.rank < 0) return "a negative rank";
    if (tag.time && ToUtf16(*tag.time).size() > 12) return "a time too long for its line";
    if (read.text.size() > message.size()) return "the shown text grew";

    // What the pages draw from it reads back the same.
    const ReadChat again = ReadChatMessage(tag.Write());
    if (!again.tag || !again.text.empty()) return "the tag did not read back";
    const ChatSenderTag& back = *again.tag;
    if (back.costume != tag.costume || back.rank != tag.rank || back.country != tag.country ||
        back.time.value_or("") != tag.time.value_or("") || back.tier.value_or(0) != tag.tier.value_or(0)) {
        return "the tag read back otherwise";
    }
    const std::string line = ChatLine("nickname", read.text);
    if (ToUtf16(line).size() > 33) return "the bar's line is too long";
    return "";
}

}  // namespace ember
