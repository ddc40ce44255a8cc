#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ticks.h"
#include "game/data/chart_rows.h"
#include "game/data/columns.h"
#include "game/data/format/cache_tokens.h"
#include "game/data/rows/curve_rows.h"

namespace ember {

// Reads what CacheWriter wrote into fresh values, and throws ChartError for anything else. So that files
// outlive a change of layout, a row's surplus fields are skipped and its missing ones stay zero. A nil text,
// list or map reads as empty; a nil record fails.
class CacheReader {
public:
    explicit CacheReader(std::string_view file) : tokens_(TokenizeCache(file)) {}

    // Each gives the number of entries that follow.
    std::size_t Array();
    std::size_t Map();
    void Skip(std::size_t values);

    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(float& value);
    void Read(double& value);
    void Read(bool& value);
    void Read(std::string& value);
    // The row's level is not stored in it: it is the key.
    void Read(DefaultCTDesign& row);

    template <class Element>
    void Read(std::vector<Element>& list) {
        if (TakeNil()) return;
        list.resize(Array());
        for (Element& element : list) Read(element);
    }

    template <class Key, class Value>
    void Read(Pairs<Key, Value>& map) {
        if (TakeNil()) return;
        for (std::size_t left = Map(); left > 0; --left) {
            Key key{};
            Read(key);
            if (std::ranges::count(map, key, &std::pair<Key, Value>::first) > 0) ThrowRepeatedKey();
            Read(map.emplace_back(key, Value{}).second);
        }
    }

    template <class EnumOrRecord>
    void Read(EnumOrRecord& value) {
        if constexpr (std::is_enum_v<EnumOrRecord>) {
            int number = 0;
            Read(number);
            value = static_cast<EnumOrRecord>(number);
        } else {
            std::size_t left = Array();
            EnumOrRecord::Columns(value, [&](const auto& source, auto& field) {
                if (left == 0) return;
                --left;
                ReadField(source, field);
            });
            Skip(left);
        }
    }

    [[noreturn]] static void ThrowRepeatedKey();

private:
    void ReadField(const auto& /*source*/, auto& field) { Read(field); }
    void ReadField(DateColumn, Ticks& time);
    // A nested record is never absent.
    template <class Record>
    void ReadField(ColumnGroup, Record& record) {
        if (TakeNil()) throw ChartError("typecode is null, struct not supported");
        Read(record);
    }

    const CacheToken& Next();
    const CacheToken& Take(CacheToken::Kind kind);
    bool TakeNil();

    std::vector<CacheToken> tokens_;
    std::size_t next_ = 0;
};

}  // namespace ember
