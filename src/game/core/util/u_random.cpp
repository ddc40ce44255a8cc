#include "game/core/util/u_random.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/random.h"
#include "base/text.h"

namespace ember {
namespace {

// value x factor x a + c, wrapping in 64 bits, then the remainder of 2^32 with the sign of the dividend.
int64_t Step(int64_t value, int64_t factor) {
    const uint64_t wrapped =
        static_cast<uint64_t>(value) * static_cast<uint64_t>(factor) * static_cast<uint64_t>(URandom::a) +
        static_cast<uint64_t>(URandom::c);
    return static_cast<int64_t>(wrapped) % URandom::m;
}

// Seeds the generators made without a seed. It follows the game's own source, so that a playtest repeats.
Random& GenericRandom() {
    static Random generic(Random::Shared().Next());
    return generic;
}

}  // namespace

URandom::URandom() : URandom(GenericRandom().Integer(INT_MIN, INT_MAX)) {}

URandom& URandom::main() {
    GenericRandom();
    static URandom shared;
    return shared;
}

URandom& URandom::static_main() {
    main();
    static URandom fixed(12);
    return fixed;
}

int64_t URandom::GetCode(std::string_view key) {
    int64_t code = c;
    for (const char16_t unit : ToUtf16(key)) code = Step(code, unit == 0 ? -1 : int64_t{unit});
    return code;
}

int64_t URandom::Evaluate(int64_t current, Key key) {
    if (key) return Step(seed_, GetCode(*key));
    return last = Step(current, 1);
}

float URandom::Value(Key key) {
    return std::abs(static_cast<float>(static_cast<double>(Seed(key)) * 0x1p-32));
}

float URandom::Range(float min, float max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    return low + (high - low) * Value(key);
}

int URandom::Range(int min, int max, Key key) {
    const auto [low, high] = std::minmax(min, max);
    const auto from = static_cast<float>(low);
    const float top = static_cast<float>(high) + 1;
    const float drawn = std::floor(from + (top - from) * Value(key));
    // A value of exactly 1 would give one past the top.
    return static_cast<int>(std::clamp<double>(drawn, low, high));
}

void URandom::InvokeCase(const Case& events, Key key) {
    if (events.events.empty()) return;
    if (const std::function<void()> action = ValueByProbability(events.events, key)) action();
}

}  // namespace ember
