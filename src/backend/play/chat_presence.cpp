/*
 * Keeps one seat for an account in memory and decides who may take one when a channel is full.
 * Enter drops silent members through Count, frees a seat through MakeRoom if that is not enough,
 * then writes the new entry. Entries and departures first put the old state in the undo log, while
 * the dropping of silent members is not logged.
 */
#include "backend/play/chat_presence.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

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

bool ChatPresence::Enter(std::int64_t account, const std::string& channel, const std::string& network,
                         Ticks now, UndoLog& undo) {
    const auto member = members_.find(account);
    const bool is_inside = member != members_.end() && member->second.channel == channel;
    // Someone already inside skips the capacity test, because that seat is counted already and a
    // renewal adds none.
    if (!is_inside && Count(channel, now) >= kCapacity && !MakeRoom(channel, network, undo)) return false;
    KeepForUndo(account, undo);
    Member& entered = members_[account];
    // The right side is built before it is assigned, so `joined` is still the old value here and a
    // renewal keeps its place in the order that MakeRoom uses.
    entered = {channel, now, network, is_inside ? entered.joined : now};
    return true;
}

bool ChatPresence::MakeRoom(const std::string& channel, const std::string& newcomer, UndoLog& undo) {
    std::unordered_map<std::string_view, int> seats;
    for (const auto& [account, member] : members_) {
        if (member.channel == channel) ++seats[member.network];
    }
    const auto most = std::ranges::max_element(seats, {}, [](const auto& held) { return held.second; });
    const int own = seats.contains(newcomer) ? seats.at(newcomer) : 0;
    // At 5 seats against 3 one changes hands and both networks hold 4; at 4 against 3 a swap would
    // only reverse the gap, so the newcomer is refused.
    if (most == seats.end() || most->second < own + 2) return false;
    std::optional<std::int64_t> first;
    Ticks first_joined = 0;
    for (const auto& [account, member] : members_) {
        if (member.channel != channel || member.network != most->first) continue;
        if (!first || member.joined < first_joined || (member.joined == first_joined && account < *first)) {
            first = account;
            first_joined = member.joined;
        }
    }
    Leave(*first, undo);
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
    // Silent members of every channel are swept, not just this one's. A silence of exactly 20 s
    // still counts, as in Holds.
    std::erase_if(members_,
                  [now](const auto& member) { return now - member.second.last_seen > kLongestSilence; });
    return std::ranges::count_if(members_,
                                 [&](const auto& member) { return member.second.channel == channel; });
}

}  // namespace ember::backend
