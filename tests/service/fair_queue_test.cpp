#include <gmock/gmock.h>

#include "apps/server/http/fair_queue.h"

namespace ember {
namespace {

using backend::FairQueue;
using namespace std::chrono_literals;

// The turns of one round, in its order.
std::string Round(FairQueue<int>& queue) {
    std::string turns;
    for (const auto& [turn, item] : queue.TakeRound()) turns += turn;
    return turns;
}

TEST(FairQueue, ATurnThatTookMuchSitsOutRoundsInProportionAndTheOthersDoNot) {
    FairQueue<int> queue(1ms);
    for (int i = 0; i < 20; ++i) {
        for (const char* turn : {"a", "b", "c"}) queue.Push(turn, i);
    }
    EXPECT_EQ(Round(queue), "abc");
    // Within its share nothing is owed; "b" took five shares more than its own, and pays one back each round.
    queue.Charge("a", 900us);
    queue.Charge("b", 6ms);
    std::string rounds;
    for (int round = 0; round < 7; ++round) rounds += Round(queue) + " ";
    EXPECT_EQ(rounds, "ac ac ac ac abc abc abc ");
    EXPECT_EQ(queue.DebtOf("b"), 0ns);
}

TEST(FairQueue, NoRoundIsEmptyWhileSomethingWaits) {
    FairQueue<int> queue(1ms);
    EXPECT_THAT(queue.TakeRound(), testing::IsEmpty());
    for (int i = 0; i < 3; ++i) queue.Push("a", i);
    for (int i = 0; i < 2; ++i) queue.Push("b", i);
    EXPECT_EQ(Round(queue), "ab");
    queue.Charge("a", 51ms);
    queue.Charge("b", 21ms);
    // When everyone that waits owes, the one that owes least goes, and the others owe as much less; alone, a
    // turn goes whatever it owes.
    EXPECT_EQ(Round(queue), "b");
    EXPECT_EQ(queue.DebtOf("a"), 30ms);
    EXPECT_EQ(Round(queue), "a");
    EXPECT_EQ(Round(queue), "a");
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
}  // namespace ember
