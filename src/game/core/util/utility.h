// Collection, text and colour helpers that the standard library and the engine do not already have.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "engine/scene/color.h"

namespace ember::Utility {

// The key's value, or a default one. Unlike operator[] it adds nothing.
template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

// The element at `index`, or a default one.
template <class T>
T Get(const std::vector<T>& values, int index) {
    return index >= 0 && index < std::ssize(values) ? values[index] : T();
}

// Any element, or a default one when there is none.
template <class T>
T GetRandom(const std::vector<T>& values) {
    return Get(values, Random::Shared().Integer(0, static_cast<int>(values.size())));
}

// A shuffle in which no element keeps its place.
template <class T>
std::vector<T> Unsort(std::vector<T> values) {
    for (int last = static_cast<int>(values.size()) - 1; last >= 1; --last) {
        std::swap(values[last], values[Random::Shared().Integer(0, last)]);
    }
    return values;
}

// "HugeBossPage" without the suffix "Page" is "Huge Boss".
std::string NameFormat(std::string_view name, std::string_view prefix = {}, std::string_view suffix = {},
                       bool add_spaces = true);
// Guards the device profile against casual edits.
double CheckSum(std::string_view text);

// "RRGGBB" or "RRGGBBAA", after an optional "#" or "0x". Throws std::invalid_argument.
Color HexToColor(std::string_view text);
// "RRGGBBAA"
std::string ColorToHex(Color color);

}  // namespace ember::Utility
