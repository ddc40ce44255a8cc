#pragma once

#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace ember {

// Which version of each chart the device's cache holds. It is kept in the preferences as XML:
// <c tfi="57"><v><e k="goods" v="12" /></v></c>
struct CurrentChartVersion {
    // The chart index that was last applied in full.
    int charts_file_id = 0;
    // The file id of each chart's cached copy.
    OrderedMap<std::string, int> version;

    std::string Serialize() const;
    // Anything unreadable gives an empty record, so that every chart is downloaded again.
    static CurrentChartVersion Deserialize(std::string_view xml);
};

}  // namespace ember
