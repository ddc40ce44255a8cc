#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

class TypedColumn;

// Columns by name: a row as the service returns it, or a set of changes to one.
using Row = std::map<std::string, TypedColumn, std::less<>>;
using TableParam = Row;

// One column value: a text ("S"), a number ("N"), a list ("L") or a map ("M"). A number is kept
// as text, so 64-bit ticks and doubles both come back exactly; a whole number has no fraction.
class TypedColumn {
public:
    enum class Kind { text, number, list, map };

    TypedColumn() = default;
    TypedColumn(std::string text) : text_(std::move(text)) {}
    TypedColumn(const char* text) : text_(text) {}
    template <std::integral T>
    TypedColumn(T number) : kind_(Kind::number), text_(std::to_string(number)) {}
    // Infinities become the largest finite number and NaN becomes 0, so a row always reads back.
    TypedColumn(float number);
    TypedColumn(double number);
    template <class T>
    TypedColumn(const std::vector<T>& list) : kind_(Kind::list), list_(list.begin(), list.end()) {}
    template <class T, class Less>
    TypedColumn(const std::map<std::string, T, Less>& map) : kind_(Kind::map), map_(map.begin(), map.end()) {}
    TypedColumn(std::vector<TypedColumn>&& list) : kind_(Kind::list), list_(std::move(list)) {}
    TypedColumn(Row&& map) : kind_(Kind::map), map_(std::move(map)) {}

    static TypedColumn FromNumberText(std::string digits);

    Kind kind() const { return kind_; }
    // The text of an "S" or the digits of an "N"; empty for the other kinds.
    const std::string& text() const { return text_; }
    const std::vector<TypedColumn>& list() const { return list_; }
    const Row& map() const { return map_; }

    // The number under "N" or "S"; none when the text is not a number of that type.
    std::optional<int> ToInt() const;
    std::optional<std::int64_t> ToLong() const;
    std::optional<double> ToDouble() const;

    bool operator==(const TypedColumn&) const;

private:
    Kind kind_ = Kind::text;
    std::string text_;
    std::vector<TypedColumn> list_;
    Row map_;
};

// Null when the row has no such column.
const TypedColumn* FindColumn(const Row& row, std::string_view name);

// A column's value, or the fallback when it is absent or unreadable.
std::string TextOf(const Row& row, std::string_view name, std::string_view fallback = {});
int IntOf(const Row& row, std::string_view name, int fallback = 0);
std::int64_t LongOf(const Row& row, std::string_view name, std::int64_t fallback = 0);
double DoubleOf(const Row& row, std::string_view name, double fallback = 0);

}  // namespace ember::platform
