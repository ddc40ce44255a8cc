#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/service/typed_column.h"

namespace ember {

// A stored value that is not what its reader expects.
struct BadColumn : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A column value of the service, with accessors that throw BadColumn, so that a reader can be
// written for the good case alone (see Row).
class TypedColumn : public platform::TypedColumn {
public:
    using Members = std::vector<std::pair<std::string, TypedColumn>>;

    using platform::TypedColumn::TypedColumn;
    TypedColumn(platform::TypedColumn value) : platform::TypedColumn(std::move(value)) {}

    // These read a number or a text alike.
    const std::string& Text() const;
    int Int() const;
    std::int64_t Long() const;
    double Double() const;
    bool Flag() const { return Int() == 1; }

    // The comma-separated fields of a text, of which there must be `at_least`.
    std::vector<TypedColumn> Split(std::size_t at_least = 1) const;

    std::vector<TypedColumn> List() const;
    Members Map() const;
};

}  // namespace ember
