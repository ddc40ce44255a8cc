#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/core/util/ranges.h"

namespace ember {

// A seeded linear congruential generator whose draws can be keyed by a text. A keyed draw depends only on the
// seed and the key, so one key always gives one number for a seed, and it leaves the sequence where it was; a
// draw without a key advances the sequence. Its arithmetic is fixed: a seed gives one sequence everywhere.
class URandom {
public:
    using Key = std::optional<std::string_view>;

    static constexpr int64_t m = int64_t{1} << 32;
    static constexpr int64_t c = 1013904223;
    static constexpr int64_t a = 1664525;

    // One outcome of a pick by probability. The probabilities are relative weights and need not sum to 1.
    template <class T>
    struct Event {
        T info{};
        float probability = 0;
    };

    struct Case {
        std::vector<Event<std::function<void()>>> events;
    };

    // Seeded at random.
    URandom();
    explicit URandom(int64_t seed) : URandom(seed, seed) {}
    URandom(int64_t seed, int64_t last) : last(last), seed_(seed) {}

    // The one the game shares, seeded at random on first use.
    static URandom& main();
    // Always starts from seed 12, for a fixed sequence.
    static URandom& static_main();

    // The code that a key multiplies the seed by.
    static int64_t GetCode(std::string_view key);

    int64_t seed() const { return seed_; }

    // The raw draw, in (-2^32, 2^32). Only a keyless one moves `last`.
    int64_t Evaluate(int64_t current, Key key = {});
    int64_t Seed(Key key = {}) { return Evaluate(last, key); }
    URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }

    // In [0, 1]; exactly 1 for a raw draw within 128 of 2^32.
    float Value(Key key = {});
    int Sign(Key key = {}) { return Value(key) <= 0.5f ? -1 : 1; }
    bool Chance(float probability, Key key = {}) { return Value(key) < probability; }

    // The bounds may come in either order, and both can be drawn.
    float Range(float min, float max, Key key = {});
    int Range(int min, int max, Key key = {});
    float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }
    int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }

    // Nothing to pick gives T(). A single event is given without a draw.
    template <class T>
    T ValueByProbability(std::span<const Event<T>> events, Key key = {}) {
        if (events.empty()) return T{};
        if (events.size() == 1) return events.front().info;
        double sum = 0;
        for (const Event<T>& event : events) sum += event.probability;
        const float total = static_cast<float>(sum);
        float target = total * Value(key);
        for (const Event<T>& event : events) {
            target -= event.probability;
            if (target <= 0) return event.info;
        }
        return T{};
    }

    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
        return ValueByProbability(std::span<const Event<T>>(events), key);
    }

    // Throws std::invalid_argument for a missing weight, unless there is nothing to weigh.
    template <class T, class Weight>
    T ValueByWeight(std::span<const T> collection, const Weight& weight, Key key = {}) {
        if (collection.empty()) return T{};
        if constexpr (std::is_constructible_v<bool, const Weight&>) {
            if (!static_cast<bool>(weight)) throw std::invalid_argument("getWeight");
        }
        double sum = 0;
        for (const T& value : collection) sum += std::invoke(weight, value);
        float target = Range(0.f, static_cast<float>(sum), key);
        for (const T& value : collection) {
            target -= static_cast<float>(std::invoke(weight, value));
            if (target <= 0) return value;
        }
        return T{};
    }

    template <class T, class Weight>
    T ValueByWeight(const std::vector<T>& collection, const Weight& weight, Key key = {}) {
        return ValueByWeight(std::span<const T>(collection), weight, key);
    }

    template <class T>
    T ValueRange(Key key, std::span<const T> values) {
        if (values.empty()) return T{};
        return values[static_cast<std::size_t>(Range(0, static_cast<int>(values.size()) - 1, key))];
    }

    template <class T>
    T ValueRange(Key key, const std::vector<T>& values) {
        return ValueRange(key, std::span<const T>(values));
    }

    // Runs one of the case's actions, picked by probability; an empty case does nothing.
    void InvokeCase(const Case& events, Key key = {});

    // The state of the keyless sequence.
    int64_t last;

private:
    int64_t seed_;
};

}  // namespace ember
