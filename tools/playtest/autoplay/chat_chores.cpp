#include "tools/playtest/autoplay/chat_chores.h"

namespace ember::playtest {
namespace {

constexpr int kRoundsBetweenLooks = 2;
constexpr double kLongestJoinSeconds = 30;
constexpr double kReadingSeconds = 3;

bool Settled() {
    return Hands::Sees("ChattingPage") && !Hands::Sees("ChattingPage/loading");
}

}  // namespace

void ReadChat(Hands& hands) {
    static int rounds = kRoundsBetweenLooks;
    static int looks = 0;
    // A round in which the ticker cannot be tapped, such as one in a mode, does not count.
    if (++rounds < kRoundsBetweenLooks || !hands.Tap("ChattingBar/btn_open")) return;
    rounds = 0;
    const int look = looks++;
    if (!hands.WaitUntil(Settled, kLongestJoinSeconds)) return;
    // Not in a channel: the button tries again.
    if (Hands::Sees("ChattingPage/btn_connect") && hands.Tap("ChattingPage/btn_connect")) {
        hands.WaitUntil([] { return Hands::Sees("ChattingPage/btn_send"); }, kLongestJoinSeconds);
    }
    // A moment for what the channel has said to come in.
    hands.WaitUntil([] { return Hands::Sees("ChattingPage/ChattingCell"); }, kReadingSeconds);
    if (look % 2 == 1 && hands.Tap("ChattingPage/btn_select")) {
        // The joined channel and the full ones cannot be tapped; the first other is taken.
        hands.WaitUntil([] { return Hands::Sees("ChannelSelectPage/ChannelSelectCell"); },
                        kLongestJoinSeconds);
        if (hands.Tap("ChannelSelectPage/btn_channel")) {
            hands.WaitUntil([] { return !Hands::Sees("ChannelSelectPage") && Settled(); },
                            kLongestJoinSeconds);
        }
    }
}

}  // namespace ember::playtest
