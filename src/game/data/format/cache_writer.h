#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ticks.h"
#include "game/data/columns.h"
#include "game/data/rows/curve_rows.h"

namespace ember {

// Writes rows as MessagePack. A row is an array of the fields that its type lists; integers take their
// shortest form, and floats and doubles always their full width.
class CacheWriter {
public:
    void Array(std::size_t count);
    void Map(std::size_t count);

    void Write(int value) { Write(std::int64_t{value}); }
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(bool value);
    void Write(const std::string& value);
    void Write(const DefaultCTDesign& row);

    template <class Element>
    void Write(const std::vector<Element>& list) {
        Array(list.size());
        for (const Element& element : list) Write(element);
    }

    template <class Key, class Value>
    void Write(const Pairs<Key, Value>& map) {
        Map(map.size());
        for (const auto& [key, value] : map) {
            Write(key);
            Write(value);
        }
    }

    template <class EnumOrRecord>
    void Write(const EnumOrRecord& value) {
        if constexpr (std::is_enum_v<EnumOrRecord>) {
            Write(static_cast<int>(value));
        } else {
            std::size_t fields = 0;
            EnumOrRecord::Columns(value, [&](const auto&, const auto&) { ++fields; });
            Array(fields);
            EnumOrRecord::Columns(value, *this);
        }
    }

    // One field of a row.
    void operator()(const auto& /*source*/, const auto& field) { Write(field); }
    void operator()(DateColumn, Ticks time);

    std::string Finish() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace ember
