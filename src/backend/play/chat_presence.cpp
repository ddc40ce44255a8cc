#include "backend/play/chat_presence.h"

#include <algorithm>

namespace ember::backend {
namespace {

constexpr Ticks kLongestSilence = kTicksPerMinute;

}  // namespace

bool ChatPresence::Enter(std::int64_t account, const std::string& channel, Ticks now) {
    const auto member = members_.find(account);
    const bool is_inside = member != members_.end() && member->second.channel == channel;
    if (!is_inside && Count(channel, now) >= kCapacity) return false;
    members_[account] = {channel, now};
    return true;
}

int ChatPresence::Count(const std::string& channel, Ticks now) {
    std::erase_if(members_,
                  [now](const auto& member) { return now - member.second.last_seen > kLongestSilence; });
    return std::ranges::count_if(members_,
                                 [&](const auto& member) { return member.second.channel == channel; });
}

}  // namespace ember::backend
