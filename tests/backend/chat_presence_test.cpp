#include <gmock/gmock.h>

#include <fmt/format.h>

#include "backend/play/chat_presence.h"

namespace ember::backend {
namespace {

// Accounts of a few networks that fill a channel make way for a player from elsewhere, the first of the
// network that holds the most going first; a player is turned away only while no network holds more than
// one seat more than its own.
TEST(ChatPresence, AFullChannelMakesRoomByTheSeatsOfTheNetworkThatHoldsTheMost) {
    ChatPresence chat;
    UndoLog undo;
    const Ticks now = kTicksPerHour;
    std::int64_t account = 0;
    // 200 seats: 150 of one network, taken first, and 50 of five others.
    for (int i = 0; i < 150; ++i) ASSERT_TRUE(chat.Enter(++account, "English 1", "10.0.0.0/24", now, undo));
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(chat.Enter(++account, "English 1", fmt::format("10.1.{}.0/24", i % 5), now, undo));
    EXPECT_EQ(chat.Count("English 1", now), ChatPresence::kCapacity);
    EXPECT_FALSE(chat.Enter(++account, "English 1", "10.0.0.0/24", now, undo))
        << "its own network holds the most";
    EXPECT_TRUE(chat.Enter(++account, "English 1", "10.9.0.0/24", now + 1, undo));
    EXPECT_FALSE(chat.Holds(1, "English 1", now + 1));
    EXPECT_TRUE(chat.Holds(2, "English 1", now + 1));
    // A member that polls keeps its seat; the one that made way cannot take another's back.
    EXPECT_TRUE(chat.Enter(2, "English 1", "10.0.0.0/24", now + 2, undo));
    EXPECT_FALSE(chat.Enter(1, "English 1", "10.0.0.0/24", now + 2, undo));
    EXPECT_EQ(chat.Count("English 1", now + 2), ChatPresence::kCapacity);
    // Taken back with a batch that is not committed.
    undo.UndoAll();
    EXPECT_EQ(chat.Count("English 1", now), 0);

    // 200 networks of one seat each: nobody makes way for a 201st.
    ChatPresence even;
    for (int i = 0; i < ChatPresence::kCapacity; ++i)
        ASSERT_TRUE(even.Enter(i + 1, "Korean 1", fmt::format("10.2.{}.0/24", i), now, undo));
    EXPECT_FALSE(even.Enter(1000, "Korean 1", "10.3.0.0/24", now, undo));
    EXPECT_TRUE(even.Enter(1000, "Korean 2", "10.3.0.0/24", now, undo));
}

}  // namespace
}  // namespace ember::backend
