/*
 * Keeps column values in a map ordered by name, so that the changes to one row can be gathered,
 * merged, looked up and compared as a whole.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "game/server/typed_column.h"

namespace ember {

// A set of column changes for one row, sorted by name. Setting a column again replaces its value.
class TableParam {
public:
    using Columns = std::map<std::string, TypedColumn, std::less<>>;

    TableParam() = default;
    // TableParam{{"stage", 1}, {"wp_1101", "1,1,0"}}
    TableParam(std::initializer_list<Columns::value_type> columns) : columns_(columns) {}

    TableParam& Set(std::string name, TypedColumn value) {
        columns_.insert_or_assign(std::move(name), std::move(value));
        return *this;
    }
    // On a name that both sets have, the value of `newer` wins, and the other columns stay: {a: 1,
    // b: 2} merged with {b: 3} gives {a: 1, b: 3}.
    TableParam& Merge(const TableParam& newer) {
        for (const auto& [name, value] : newer) Set(name, value);
        return *this;
    }
    void Remove(const std::string& name) { columns_.erase(name); }
    void Clear() { columns_.clear(); }

    // Null when the column is not in the set. The pointer leads into the map: setting other
    // columns leaves it valid, removing this one does not.
    const TypedColumn* Find(std::string_view name) const {
        const auto found = columns_.find(name);
        return found == columns_.end() ? nullptr : &found->second;
    }
    bool empty() const { return columns_.empty(); }
    std::size_t size() const { return columns_.size(); }
    Columns::const_iterator begin() const { return columns_.begin(); }
    Columns::const_iterator end() const { return columns_.end(); }

    bool operator==(const TableParam&) const = default;

private:
    Columns columns_;
};

}  // namespace ember
