/*
 * Packs the sender's fields into the prefix of a chat message, reads them back, and formats the
 * short texts beside them. Write and ReadChatMessage must agree on the positions: 0 costume, 1
 * rank, 3 time, 4 tier, 5 country, with 2 written empty and skipped on reading. An absent time or
 * tier comes back from the round trip as an empty string or 0.
 */
#include "game/social/chat/chat_tag.h"

#include <charconv>

#include "base/text.h"

namespace ember {
namespace {

// The time is the only free text of a tag. A clock never needs more, and a forged one may not push the
// message off its line.
constexpr std::size_t kLongestTime = 12;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12a", " 5" and "+5" give none, as does a value too
    // large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string ChatSenderTag::Write() const {
    return std::to_string(costume) + "," + std::to_string(rank) + ",," + time.value_or("") + "," +
           std::to_string(tier.value_or(0)) + "," + std::to_string(static_cast<int>(country)) + "#";
}

ReadChat ReadChatMessage(std::string_view message) {
    const std::size_t mark = message.find('#');
    if (mark == std::string_view::npos) return {.text = std::string(message)};

    const std::string_view head = message.substr(0, mark);
    const std::vector<std::string> fields = Split(head, ',');
    ChatSenderTag tag;
    tag.costume = WholeNumber(fields[0]).value_or(0);
    // A negative rank becomes 0, which RankText shows as "-". The size checks let a shorter tag
    // keep the defaults for its missing tail.
    if (fields.size() > 1) tag.rank = std::max(WholeNumber(fields[1]).value_or(0), 0);
    if (fields.size() > 3) tag.time = CutToUtf16Length(fields[3], kLongestTime);
    if (fields.size() > 4) tag.tier = WholeNumber(fields[4]);
    if (fields.size() > 5) tag.country = CountryID{WholeNumber(fields[5]).value_or(0)};
    return {.tag = tag, .text = ReplaceAll(message, std::string(head) + "#", "")};
}

std::string ChatTime(Ticks local) {
    return FormatTime(local, "tt hh:mm");
}

std::string RankText(int rank) {
    return rank > 0 ? std::to_string(rank) : "-";
}

std::string ChatLine(std::string_view nickname, std::string_view text, std::size_t units) {
    std::string line = std::string(nickname) + " : " + std::string(text);
    if (ToUtf16(line).size() <= units) return line;
    return CutToUtf16Length(line, units) + "...";
}

}  // namespace ember
