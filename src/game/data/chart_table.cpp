/*
 * Keeps the parts of ChartTable that need not be compiled for each row type: the key index, the
 * throwing helpers and the revision counter.
 */
#include "game/data/chart_table.h"

#include <stdexcept>

namespace ember {

template <class Key>
std::size_t ChartKeys<Key>::Add(const Key& key) {
    // A repeated key keeps its first position: adding 7, 9, 7 returns 0, 1, 0.
    const auto [entry, is_new] = positions_.try_emplace(key, keys_.size());
    if (is_new) keys_.push_back(key);
    return entry->second;
}

template <class Key>
std::size_t ChartKeys<Key>::Position(const Key& key) const {
    const auto entry = positions_.find(key);
    return entry == positions_.end() ? size() : entry->second;
}

// The header declares these two extern, so a further key type needs a line in both places.
template class ChartKeys<int>;
template class ChartKeys<std::string>;

void ThrowMissingRow(std::string_view chart, int key) {
    ThrowMissingRow(chart, std::to_string(key));
}

void ThrowMissingRow(std::string_view chart, const std::string& key) {
    throw std::out_of_range("Table " + std::string(chart) + " has no row " + key);
}

void ThrowEmptyChart(std::string_view chart) {
    throw std::out_of_range("Table " + std::string(chart) + " has no rows");
}

std::uint64_t NextChartRevision() {
    // Charts are loaded on the main thread only.
    static std::uint64_t last = 0;
    // Starts at 1, so no loaded table shares the 0 of one never assigned.
    return ++last;
}

}  // namespace ember
