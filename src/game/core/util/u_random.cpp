#include "game/core/util/u_random.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

namespace ember {
namespace {

constexpr int64_t kModulus = int64_t{1} << 32;
constexpr uint64_t kIncrement = 1013904223;
constexpr uint64_t kMultiplier = 1664525;

// Unsigned, so that the product wraps; the remainder keeps the sign of the wrapped value.
int64_t Step(int64_t value, int64_t factor = 1) {
    const uint64_t wrapped =
        static_cast<uint64_t>(value) * static_cast<uint64_t>(factor) * kMultiplier + kIncrement;
    return static_cast<int64_t>(wrapped) % kModulus;
}

}  // namespace

URandom::URandom() : URandom(Random::Shared().Integer(INT32_MIN, INT32_MAX)) {}

URandom& URandom::main() {
    static URandom shared;
    return shared;
}

int64_t URandom::GetCode(std::string_view key) {
    int64_t code = kIncrement;
    for (const char16_t unit : ToUtf16(key)) code = Step(code, unit == 0 ? -1 : unit);
    return code;
}

int64_t URandom::Seed(Key key) {
    return key ? Step(seed_, GetCode(*key)) : (last = Step(last));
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
    const float drawn = Range(static_cast<float>(low), static_cast<float>(high) + 1, key);
    // Value can be exactly 1.
    return std::clamp(Saturate(std::floor(drawn)), low, high);
}

}  // namespace ember
