#include "backend/play/chat_presence.h"

#include <algorithm>
#include <optional>

namespace ember::backend {
namespace {

// A game in chat polls every second, or keeps a poll that the server holds for up to 15 s.
constexpr Ticks kLongestSilence = 20 * kTicksPerSecond;

}  // namespace

bool ChatPresence::Holds(std::int64_t account, const std::string& channel, Ticks now) const {
    const auto member = members_.find(account);
    return member != members_.end() && member->second.channel == channel &&
           now - member->second.last_seen <= kLongestSilence;
}

bool ChatPresence::Enter(std::int64_t account, const std::string& channel, Ticks now, UndoLog& undo) {
    const auto member = members_.find(account);
    const bool is_inside = member != members_.end() && member->second.channel == channel;
    if (!is_inside && Count(channel, now) >= kCapacity) return false;
    KeepForUndo(account, undo);
    members_[account] = {channel, now};
    return true;
}

void ChatPresence::Leave(std::int64_t account, UndoLog& undo) {
    KeepForUndo(account, undo);
    members_.erase(account);
}

void ChatPresence::KeepForUndo(std::int64_t account, UndoLog& undo) {
    const auto member = members_.find(account);
    undo.Add(
        [this, account, before = member == members_.end() ? std::nullopt : std::optional(member->second)] {
            if (before) {
                members_[account] = *before;
            } else {
                members_.erase(account);
            }
        });
}

int ChatPresence::Count(const std::string& channel, Ticks now) {
    std::erase_if(members_,
                  [now](const auto& member) { return now - member.second.last_seen > kLongestSilence; });
    return std::ranges::count_if(members_,
                                 [&](const auto& member) { return member.second.channel == channel; });
}

}  // namespace ember::backend
