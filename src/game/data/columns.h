#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// A row type lists its fields in a static `Columns(row, column)`, which calls `column(source, row.field)`
// once per field. The column reader and both directions of the cache walk that list, so its order is the
// order in the cache file. The first field is the row's key, unless the type sets `kKeyedByPosition`.
// One unreadable row fails its chart, unless the type sets `kKeepsUnreadableRows`: its `index` is then
// logged.
//
// The source is the name of the field's column, or one of the descriptions below. `Columns` is a template so
// that it costs nothing in the many files that only read rows.
namespace ember {

// A small map that keeps the order of its entries.
template <class Key, class Value>
using Pairs = std::vector<std::pair<Key, Value>>;

// The text is parsed as a T, then converted to the field's type.
template <class T>
struct ParsedAs {
    std::string_view name;
};

// A flag that is set when the column holds `value`.
struct TrueIf {
    std::string_view name;
    int value;
};

// A flag that is set unless the column holds `value`.
struct TrueUnless {
    std::string_view name;
    int value;
};

// A date and time, taken as written.
struct DateColumn {
    std::string_view name;
};

// A list read from the columns prefix1 to prefixN.
struct NumberedColumns {
    std::string_view prefix;
    int count;
};

// Amounts by item, summed from the pairs "reward_goodsNN_id" and "reward_goodsNN_count".
struct RewardColumns {
    int count;
};

// A text per language, each from the column that bears the language's name.
struct LanguageColumns {};

// The columns of a nested record, which takes them one by one through `NextInGroup`.
using ColumnGroup = std::initializer_list<std::string_view>;
struct NextInGroup {};

}  // namespace ember
