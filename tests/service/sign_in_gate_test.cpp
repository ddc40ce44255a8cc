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
    for (const char* item : {"a1", "a2", "a3"}) EXPECT_FALSE(gate.Admit("a", Lane::passphrase, 20ms, item));
    EXPECT_FALSE(gate.Admit("b", Lane::passphrase, 20ms, "b1"));
    EXPECT_FALSE(gate.Admit("c", Lane::passphrase, 20ms, "c1"));
    // The owner comes last, from a network that many guessers share, and is hashed first.
    EXPECT_FALSE(gate.Admit("a", Lane::known_address, 20ms, "owner"));
    EXPECT_EQ(Order(gate), "owner a1 b1 c1 a2 a3 ");
    EXPECT_TRUE(gate.IsEmpty());
}

// A crowd of guessers leaves guests half the thread's time, and a crowd of guests leaves it to passphrases.
TEST(SignInGate, GuestsAndPassphrasesShareTheThreadsTimeEvenly) {
    SignInGate<std::string> gate({.per_network = 4, .most_work = 1s});
    for (int i = 1; i <= 12; ++i) {
        const std::string guest = "g" + std::to_string(i);
        EXPECT_FALSE(gate.Admit(guest, Lane::password, 2ms, guest));
    }
    for (const char* passphrase : {"p1", "p2"})
        EXPECT_FALSE(gate.Admit(passphrase, Lane::passphrase, 20ms, passphrase));
    EXPECT_EQ(Order(gate), "g1 p1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 p2 g12 ");
}

TEST(SignInGate, BeyondANetworksShareOrAllTheWorkThatMayWaitItTellsWhenToComeBack) {
    SignInGate<std::string> gate({.per_network = 2, .most_work = 100ms});
    EXPECT_FALSE(gate.Admit("a", Lane::passphrase, 20ms, "a1"));
    EXPECT_FALSE(gate.Admit("a", Lane::passphrase, 20ms, "a2"));
    EXPECT_EQ(gate.Admit("a", Lane::passphrase, 20ms, "a3"), 1s);
    // Each lane has its own bounds: the owner is not kept out by the others, nor a guest by passphrases.
    EXPECT_FALSE(gate.Admit("a", Lane::known_address, 20ms, "owner"));
    EXPECT_FALSE(gate.Admit("b", Lane::passphrase, 20ms, "b1"));
    EXPECT_FALSE(gate.Admit("c", Lane::passphrase, 20ms, "c1"));
    EXPECT_FALSE(gate.Admit("d", Lane::passphrase, 20ms, "d1"));
    EXPECT_EQ(gate.Admit("e", Lane::passphrase, 20ms, "e1"), 1s);
    EXPECT_EQ(gate.Refusal("e", Lane::passphrase, 20ms), 1s);
    EXPECT_FALSE(gate.Refusal("e", Lane::password, 2ms));
    // More than a second of work waiting says so; and one that finds nothing waiting always waits, however
    // long it takes.
    SignInGate<std::string> slow({.per_network = 4, .most_work = 10s});
    EXPECT_FALSE(slow.Admit("a", Lane::passphrase, 2500ms, "a1"));
    EXPECT_EQ(slow.Admit("b", Lane::passphrase, 8s, "b1"), 3s);
    EXPECT_EQ(Order(gate), "owner a1 b1 c1 d1 a2 ");
    EXPECT_FALSE(gate.Admit("e", Lane::passphrase, 1h, "e1"));
}

}  // namespace
}  // namespace ember
