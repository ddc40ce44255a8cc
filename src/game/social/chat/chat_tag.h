// What every chat message carries in front of its text: who sent it, as their device saw them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ticks.h"
#include "game/data/ids/country_id.h"

namespace ember {

// The sender's fields, read leniently: a field that is missing or is not a whole number keeps its default,
// so that a message from an older or a hostile client still draws.
struct ChatSenderTag {
    int costume = 0;
    int rank = 0;  // 0 while the sender had none.
    std::optional<std::string> time;
    std::optional<int> tier;
    CountryID country = CountryID{0};

    // "costume,rank,,time,tier,country#".
    std::string Write() const;
};

// A message as the pages draw it. `tag` is none for a text without "#", such as the notice of a chat ban.
struct ReadChat {
    std::optional<ChatSenderTag> tag;
    std::string text;
};

// The tag is everything before the first "#"; the shown text is the message with every occurrence of the
// tag and its "#" removed.
ReadChat ReadChatMessage(std::string_view message);

// "AM 09:05": the invariant culture's designator and the hour on the twelve-hour clock.
std::string ChatTime(Ticks local);

// The rank as shown beside a nickname: "-" while there is none.
std::string RankText(int rank);

// "nickname : text" in one line of at most `units` UTF-16 units, ending in "..." when it was cut.
std::string ChatLine(std::string_view nickname, std::string_view text, std::size_t units = 30);

}  // namespace ember
