#include <gmock/gmock.h>

#include "apps/server/http/waiting_lists.h"

namespace ember {
namespace {

using backend::WaitingLists;

// Each address with its count and items, the most first.
std::string Order(const WaitingLists<int>& lists) {
    std::string order;
    lists.MostFirst([&](std::size_t count, const std::list<int>& items) {
        order += std::to_string(count) + ":";
        for (const int item : items) order += std::to_string(item);
        order += " ";
        return false;
    });
    return order;
}

TEST(WaitingLists, TheAddressWithTheMostComesFirstAndItsLongestWaitingFirst) {
    WaitingLists<int> lists;
    auto a1 = lists.Add("a", 1);
    lists.Add("b", 2);
    auto a3 = lists.Add("a", 3);
    const auto b4 = lists.Add("b", 4);
    lists.Add("b", 5);
    EXPECT_EQ(Order(lists), "3:245 2:13 ");
    // One that waits anew goes behind the others of its address, and the lists stay as they were.
    lists.Renew(a1);
    EXPECT_EQ(Order(lists), "3:245 2:31 ");
    lists.Renew(a1);
    EXPECT_EQ(Order(lists), "3:245 2:31 ");
    lists.Remove(b4);
    lists.Remove(a1);
    EXPECT_EQ(Order(lists), "2:25 1:3 ");
    EXPECT_EQ(lists.CountOf("a"), 1);
    lists.Remove(a3);
    EXPECT_EQ(lists.CountOf("a"), 0);
    EXPECT_EQ(Order(lists), "2:25 ");
    // An address that comes back starts afresh.
    a1 = lists.Add("a", 6);
    EXPECT_EQ(Order(lists), "2:25 1:6 ");

    // The first visited that says so ends the visit.
    int visited = 0;
    lists.MostFirst([&](std::size_t, const std::list<int>&) { return ++visited == 1; });
    EXPECT_EQ(visited, 1);
}

}  // namespace
}  // namespace ember
