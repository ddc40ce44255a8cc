#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/data/chart_rows.h"

namespace ember {

struct Charts;

// One chart that the game knows, and the ways in and out of its member of Charts. Reading and decoding throw
// ChartError, and then leave the member as it was.
struct ChartEntry {
    std::string_view name;
    void (*read_rows)(Charts& charts, const ChartRows& rows);
    // The bytes of the chart's cache file.
    std::string (*encode)(const Charts& charts);
    void (*decode)(Charts& charts, std::string_view file);
};

std::span<const ChartEntry> ChartCatalogue();
// Null for a name that the game does not know.
const ChartEntry* FindChart(std::string_view name);
// The chart that a downloaded table is written as. A name that contains "weapon_ct" is written as the weapon
// costs, under its own file name, though only "weapon_ct" itself is ever loaded.
const ChartEntry* FindChartWriter(std::string_view name);

}  // namespace ember
