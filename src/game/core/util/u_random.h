#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/util/ranges.h"

namespace ember {

// A seeded linear congruential generator. A draw with a key depends only on the seed and the key; a draw
// without one advances the sequence.
class URandom {
public:
    using Key = std::optional<std::string_view>;

    template <class T>
    struct Event {
        T info;
        float probability = 0;
    };
    using Case = std::vector<Event<std::function<void()>>>;

    // Seeded from the game's shared source.
    URandom();
    explicit URandom(int64_t seed) : URandom(seed, seed) {}
    URandom(int64_t seed, int64_t last) : last(last), seed_(seed) {}

    static URandom& main();
    static int64_t GetCode(std::string_view key);

    int64_t Seed(Key key = {});
    URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }
    // In [0, 1].
    float Value(Key key = {});
    int Sign(Key key = {}) { return Value(key) <= 0.5f ? -1 : 1; }
    bool Chance(float probability, Key key = {}) { return Value(key) < probability; }

    // The bounds are inclusive, and may come in either order.
    float Range(float min, float max, Key key = {});
    int Range(int min, int max, Key key = {});
    float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }
    int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }

    // The picks give T() when there is nothing to pick.
    template <class T, class Weight>
    T ValueByWeight(const std::vector<T>& values, Weight weight, Key key = {}) {
        if (values.empty()) return {};
        double total = 0;
        for (const T& value : values) total += std::invoke(weight, value);
        float target = Range(0.f, static_cast<float>(total), key);
        for (const T& value : values) {
            target -= std::invoke(weight, value);
            if (target <= 0) return value;
        }
        return {};
    }

    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
        return events.size() == 1 ? events.front().info
                                  : ValueByWeight(events, &Event<T>::probability, key).info;
    }

    template <class T>
    T ValueRange(Key key, const std::vector<T>& values) {
        return values.empty() ? T() : values[Range(0, static_cast<int>(values.size()) - 1, key)];
    }

    void InvokeCase(const Case& events, Key key = {}) {
        if (const auto action = ValueByProbability(events, key)) action();
    }

    int64_t last;

private:
    int64_t seed_;
};

}  // namespace ember
