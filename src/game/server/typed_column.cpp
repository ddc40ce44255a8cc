/*
 * Turns the optional results and kinds of the platform's column value into either a plain value or
 * a BadColumn that a reader can let pass upwards.
 */
#include "game/server/typed_column.h"

#include <optional>

#include "base/text.h"

namespace ember {
namespace {

template <typename T>
T Checked(std::optional<T> number, const std::string& text) {
    if (!number) throw BadColumn("\"" + text + "\" is not a number of the expected kind");
    return *number;
}

}  // namespace

const std::string& TypedColumn::Text() const {
    // A number is let through as well, which is why `Split` also accepts a column that holds a
    // single number.
    if (kind() != Kind::text && kind() != Kind::number) throw BadColumn("it is not a text");
    return text();
}

int TypedColumn::Int() const {
    return Checked(ToInt(), text());
}

std::int64_t TypedColumn::Long() const {
    return Checked(ToLong(), text());
}

double TypedColumn::Double() const {
    return Checked(ToDouble(), text());
}

std::vector<TypedColumn> TypedColumn::Split(std::size_t at_least) const {
    // Qualified, since the bare name would find this member. "1,1,0" gives three fields, so
    // `at_least` 4 throws.
    const std::vector<std::string> fields = ember::Split(Text(), ',');
    if (fields.size() < at_least) throw BadColumn("\"" + text() + "\" has too few fields");
    return {fields.begin(), fields.end()};
}

std::vector<TypedColumn> TypedColumn::List() const {
    if (kind() != Kind::list) throw BadColumn("it is not a list");
    // Each platform value is converted to this class, so nested values throw BadColumn too.
    return {list().begin(), list().end()};
}

TypedColumn::Members TypedColumn::Map() const {
    if (kind() != Kind::map) throw BadColumn("it is not a map");
    return {map().begin(), map().end()};
}

}  // namespace ember
