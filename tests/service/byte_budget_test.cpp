#include <gmock/gmock.h>

#include "apps/server/http/byte_budget.h"

namespace ember {
namespace {

using backend::ByteBudget;

// A batch is given the room left when it starts, and its answers are counted when they are written, beside
// the reads answered in the meantime: together they may hold more than the bound.
TEST(ByteBudget, HeldPastItsBoundItHasNoRoomUntilEnoughIsGivenBack) {
    ByteBudget budget(100);
    budget.Take(60);
    EXPECT_EQ(budget.Room(), 40u);
    EXPECT_EQ(budget.Room(30), 10u);
    EXPECT_EQ(budget.Room(50), 0u) << "what is about to be written counts already";
    budget.Take(70);
    EXPECT_EQ(budget.Room(), 0u) << "not what is left of a bound below zero";
    budget.Give(20);
    EXPECT_EQ(budget.Room(), 0u);
    budget.Give(40);
    EXPECT_EQ(budget.Room(), 30u);
}

}  // namespace
}  // namespace ember
