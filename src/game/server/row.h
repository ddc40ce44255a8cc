#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/server/typed_column.h"

namespace ember {

// The key pair of the player's row in one player table.
struct InDate {
    std::string inDate;
    std::string owner_inDate;
};

// A row that the service returned: a player table's, a ranking entry, a drawn element or a post.
//
// One bad column must never keep a player from loading, so Read and ForEach log and skip a column
// whose reader throws. Parse the whole value before storing any of it.
class Row {
public:
    using Reader = std::function<void(const TypedColumn&)>;
    using NamedReader = std::function<void(const std::string& name, const TypedColumn&)>;
    using IdReader = std::function<void(int id, const TypedColumn&)>;

    Row() = default;
    explicit Row(TypedColumn::Members columns) : columns_(std::move(columns)) {}
    Row(const platform::Row& columns) : columns_(columns.begin(), columns.end()) {}

    const TypedColumn::Members& columns() const { return columns_; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const TypedColumn* Find(std::string_view name) const;
    // Throws BadColumn when the column is missing.
    const TypedColumn& At(std::string_view name) const;

    // True when the column is there and `reader` took it.
    bool Read(std::string_view name, const Reader& reader) const;
    // Every column whose name contains `part`. The row's two keys are never among them.
    void ForEach(std::string_view part, const NamedReader& reader) const;
    // Every column named `prefix` and a number, such as "wp_1101". Any other column with that prefix is
    // logged and skipped, unless it is one of `others`, such as "r_grade" beside "r_1001".
    void ForEachId(std::string_view prefix, const IdReader& reader,
                   std::initializer_list<std::string_view> others = {}) const;

    // Throws BadColumn when the row has no keys.
    InDate Keys() const;

private:
    TypedColumn::Members columns_;
};

}  // namespace ember
