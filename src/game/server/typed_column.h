#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ember {

// A stored value that is not what its reader expects.
struct BadColumn : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of a row, as read from the service or about to be written: a text, a number, a list or
// a map. A number is held as its text, so ticks stay exact. The accessors throw BadColumn.
class TypedColumn {
public:
    enum class Kind { text, number, list, map };
    using Members = std::vector<std::pair<std::string, TypedColumn>>;

    TypedColumn(std::string text) : text_(std::move(text)) {}
    TypedColumn(const char* text) : text_(text) {}
    // A flag is stored as 1 or 0.
    TypedColumn(std::integral auto number)
        : kind_(Kind::number), text_(std::to_string(static_cast<std::int64_t>(number))) {}
    TypedColumn(float number);
    TypedColumn(double number);
    template <typename T>
    TypedColumn(const std::vector<T>& items)
        : kind_(Kind::list), items_(items.begin(), items.end()) {}
    template <typename T>
    TypedColumn(const std::map<std::string, T>& members)
        : kind_(Kind::map), members_(members.begin(), members.end()) {}

    static TypedColumn FromNumberText(std::string text);
    static TypedColumn FromMembers(Members members);

    Kind kind() const { return kind_; }

    // These read a number or a text alike.
    const std::string& Text() const;
    int Int() const;
    std::int64_t Long() const;
    double Double() const;
    bool Flag() const { return Int() == 1; }

    // The comma-separated fields of a text, of which there must be `at_least`.
    std::vector<TypedColumn> Split(std::size_t at_least = 1) const;

    const std::vector<TypedColumn>& List() const;
    const Members& Map() const;

    bool operator==(const TypedColumn&) const;

private:
    Kind kind_ = Kind::text;
    std::string text_;
    std::vector<TypedColumn> items_;
    Members members_;
};

}  // namespace ember
