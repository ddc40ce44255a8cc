#include <gmock/gmock.h>

#include "apps/server/http/sign_in_gate.h"

namespace ember {
namespace {

using backend::SignInGate;
using namespace std::chrono_literals;
using Lane = SignInGate<std::string>::Lane;

// What the gate hands out until none waits.
std::string Order(SignInGate<std::string>& gate) {
    std::string order;
    while (const auto next = gate.Next()) order += *next + " ";
    return order;
}

TEST(SignInGate, KnownAddressesGoFirstAndOtherwiseOneNetworkWaitsBehindOneOfEachOther) {
    SignInGate<std::string> gate({.per_network = 4, .most_work = 1s});
    for (const char* item : {"a1", "a2", "a3"}) EXPECT_FALSE(gate.Admit("a", Lane::other, 20ms, item));
    EXPECT_FALSE(gate.Admit("b", Lane::other, 20ms, "b1"));
    EXPECT_FALSE(gate.Admit("c", Lane::other, 20ms, "c1"));
    // The owner comes last, from a network that many guessers share, and is hashed first.
    EXPECT_FALSE(gate.Admit("a", Lane::known_address, 20ms, "owner"));
    EXPECT_EQ(Order(gate), "owner a1 b1 c1 a2 a3 ");
    EXPECT_TRUE(gate.IsEmpty());
}

TEST(SignInGate, BeyondANetworksShareOrAllTheWorkThatMayWaitItTellsWhenToComeBack) {
    SignInGate<std::string> gate({.per_network = 2, .most_work = 100ms});
    EXPECT_FALSE(gate.Admit("a", Lane::other, 20ms, "a1"));
    EXPECT_FALSE(gate.Admit("a", Lane::other, 20ms, "a2"));
    EXPECT_EQ(gate.Admit("a", Lane::other, 20ms, "a3"), 1s);
    // Its own lane's bounds: the owner is not kept out by the others.
    EXPECT_FALSE(gate.Admit("a", Lane::known_address, 20ms, "owner"));
    EXPECT_FALSE(gate.Admit("b", Lane::other, 20ms, "b1"));
    EXPECT_FALSE(gate.Admit("c", Lane::other, 20ms, "c1"));
    EXPECT_FALSE(gate.Admit("d", Lane::other, 20ms, "d1"));
    EXPECT_EQ(gate.Admit("e", Lane::other, 20ms, "e1"), 1s);
    // More than a second of work waiting says so; and one that finds nothing waiting always waits, however
    // long it takes.
    SignInGate<std::string> slow({.per_network = 4, .most_work = 10s});
    EXPECT_FALSE(slow.Admit("a", Lane::other, 2500ms, "a1"));
    EXPECT_EQ(slow.Admit("b", Lane::other, 8s, "b1"), 3s);
    EXPECT_EQ(Order(gate), "owner a1 b1 c1 d1 a2 ");
    EXPECT_FALSE(gate.Admit("e", Lane::other, 1h, "e1"));
}

}  // namespace
}  // namespace ember
