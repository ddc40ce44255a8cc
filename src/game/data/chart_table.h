#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ember {

// The keys of one table in row order, with the position of each.
template <class Key>
class ChartKeys {
public:
    // The key's position, which is size() - 1 when the key is new.
    std::size_t Add(const Key& key);
    // The key's position, or size() when it is absent.
    std::size_t Position(const Key& key) const;

    const Key& operator[](std::size_t position) const { return keys_[position]; }
    std::size_t size() const { return keys_.size(); }

private:
    std::vector<Key> keys_;
    std::unordered_map<Key, std::size_t> positions_;
};

extern template class ChartKeys<int>;
extern template class ChartKeys<std::string>;

[[noreturn]] void ThrowMissingRow(std::string_view chart, int key);
[[noreturn]] void ThrowMissingRow(std::string_view chart, const std::string& key);
[[noreturn]] void ThrowEmptyChart(std::string_view chart);
// A number that no load of any chart has had before.
std::uint64_t NextChartRevision();

// The rows of one chart by key, in the chart's order. Rows are read-only, and keep their addresses until the
// chart is loaded again. An enumeration member may stand for an integer key.
template <class Row, class Key = int>
class ChartTable {
public:
    explicit ChartTable(std::string_view name) : name_(name) {}

    // The chart's name on the service, which is also the name of its cache file.
    std::string_view name() const { return name_; }

    const Row* Find(const Key& key) const {
        const std::size_t position = keys_.Position(key);
        return position < size() ? rows_ + position : nullptr;
    }
    const Row* Find(auto id) const
        requires std::is_enum_v<decltype(id)>
    {
        return Find(static_cast<int>(id));
    }

    // Throws std::out_of_range, naming the chart and the key, when there is no such row.
    const Row& At(const Key& key) const {
        if (const Row* row = Find(key)) return *row;
        ThrowMissingRow(name_, key);
    }
    const Row& At(auto id) const
        requires std::is_enum_v<decltype(id)>
    {
        return At(static_cast<int>(id));
    }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    // The first row that matches, or null.
    const Row* FindIf(const auto& matches) const {
        for (const Row& row : *this) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    // Every row that matches.
    auto Where(const auto& matches) const {
        std::vector<const Row*> found;
        for (const Row& row : *this) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    // Both throw std::out_of_range when the table is empty.
    const Row& front() const { return AtEdge(0); }
    const Row& back() const { return AtEdge(size() - 1); }

    std::span<const Row> rows() const { return {rows_, size()}; }
    const ChartKeys<Key>& keys() const { return keys_; }
    const Row* begin() const { return rows_; }
    const Row* end() const { return rows_ + size(); }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return size() == 0; }

    // Replaces the contents by one row per key.
    void Assign(ChartKeys<Key> keys, std::vector<Row> rows) {
        auto storage = std::make_shared<const std::vector<Row>>(std::move(rows));
        rows_ = storage->data();
        storage_ = std::move(storage);
        keys_ = std::move(keys);
        revision_ = NextChartRevision();
    }
    // Changes with every Assign, so that what is worked out from the rows can tell when to do it again.
    std::uint64_t revision() const { return revision_; }

private:
    const Row& AtEdge(std::size_t position) const {
        if (empty()) ThrowEmptyChart(name_);
        return rows_[position];
    }

    std::string_view name_;
    ChartKeys<Key> keys_;
    const Row* rows_ = nullptr;
    // Untyped, so that naming a hundred tables does not instantiate a hundred containers in every file.
    std::shared_ptr<const void> storage_;
    std::uint64_t revision_ = 0;
};

}  // namespace ember
