#include "game/server/unconfirmed_writes.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(UnconfirmedWrites, ANicknameGoesWithEveryWriteUntilOneStoresItOrTheLastIsRefused) {
    UnconfirmedWrites writes;
    writes.Add(PlayerTable::user_inventory, TableParam().Set("i_1", 0));
    writes.Add({.nickname = "Rob"});
    const UnconfirmedWrites::Write first = writes.NextWrite();
    const UnconfirmedWrites::Write second = writes.NextWrite();
    EXPECT_EQ(first.redemptions.nickname, "Rob");
    EXPECT_EQ(second.redemptions.nickname, "Rob");

    // The second, already on its way, could still store it.
    EXPECT_FALSE(writes.RefuseNickname(first.number));
    EXPECT_TRUE(writes.renaming());
    EXPECT_TRUE(writes.RefuseNickname(second.number));
    EXPECT_FALSE(writes.renaming());
    // What paid for it goes on, to be given back.
    const UnconfirmedWrites::Write third = writes.NextWrite();
    EXPECT_EQ(third.redemptions.nickname, "");
    EXPECT_EQ(third.tables.size(), 1);

    writes.Add({.nickname = "Ray"});
    const UnconfirmedWrites::Write fourth = writes.NextWrite();
    const UnconfirmedWrites::Write fifth = writes.NextWrite();
    writes.Confirm(fourth.number);
    EXPECT_FALSE(writes.renaming());
    // Stored by then, the refusal of a later write does not undo it.
    EXPECT_FALSE(writes.RefuseNickname(fifth.number));
    EXPECT_TRUE(writes.empty());
}

}  // namespace
}  // namespace ember
