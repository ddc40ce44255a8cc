#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/log.h"
#include "game/data/chart_table.h"
#include "game/data/format/cache_reader.h"
#include "game/data/format/cache_writer.h"
#include "game/data/format/column_reader.h"

// Whole charts, keyed or of a single row: from their texts, and to and from their cache files. A chart that
// fails is left as it was. Only the catalogue includes this, because it is costly to instantiate.
namespace ember::chart_codec {

template <class Row>
Row ReadRow(const ChartRows& rows, std::size_t position) {
    Row row;
    try {
        Row::Columns(row, ColumnReader(rows, position));
    } catch (const ChartError& error) {
        if constexpr (requires { Row::kKeepsUnreadableRows; }) {
            // The index as far as it was read; 0 when it was not.
            LogWarning("Keeping the partly read row of index {}: {}", row.index, error.what());
        } else {
            throw;
        }
    }
    return row;
}

template <class Key, class Row>
Key KeyOf(const Row& row, std::size_t position) {
    if constexpr (requires { Row::kKeyedByPosition; }) {
        return static_cast<Key>(position);
    } else {
        const Key* first = nullptr;
        Row::Columns(row, [&](const auto&, const auto& field) {
            if constexpr (std::is_same_v<decltype(field), const Key&>) {
                if (!first) first = &field;
            }
        });
        return *first;
    }
}

template <class Row>
void ReadRows(Row& single, const ChartRows& rows) {
    if (rows.count == 0) throw ChartError("its one row is missing");
    single = ReadRow<Row>(rows, 0);
}

// A later row with the same key replaces the earlier one and keeps its place.
template <class Row, class Key>
void ReadRows(ChartTable<Row, Key>& table, const ChartRows& source) {
    ChartKeys<Key> keys;
    std::vector<Row> rows;
    for (std::size_t position = 0; position < source.count; ++position) {
        Row row = ReadRow<Row>(source, position);
        const std::size_t place = keys.Add(KeyOf<Key>(row, position));
        rows.resize(keys.size());
        rows[place] = std::move(row);
    }
    table.Assign(std::move(keys), std::move(rows));
}

template <class Row>
void Encode(const Row& single, CacheWriter& writer) {
    writer.Write(single);
}

// A table is an array that holds one map from key to row.
template <class Row, class Key>
void Encode(const ChartTable<Row, Key>& table, CacheWriter& writer) {
    writer.Array(1);
    writer.Map(table.size());
    for (std::size_t position = 0; position < table.size(); ++position) {
        writer.Write(table.keys()[position]);
        writer.Write(table.rows()[position]);
    }
}

template <class Row>
void Decode(Row& single, CacheReader& reader) {
    Row row;
    reader.Read(row);
    single = std::move(row);
}

template <class Row, class Key>
void Decode(ChartTable<Row, Key>& table, CacheReader& reader) {
    if (reader.Array() == 0) throw ChartError("the table has no map");
    ChartKeys<Key> keys;
    std::vector<Row> rows(reader.Map());
    for (std::size_t position = 0; position < rows.size(); ++position) {
        Key key{};
        reader.Read(key);
        if (keys.Add(key) != position) CacheReader::ThrowRepeatedKey();
        if constexpr (std::is_same_v<Row, DefaultCTDesign>) rows[position].level = key;
        reader.Read(rows[position]);
    }
    table.Assign(std::move(keys), std::move(rows));
}

}  // namespace ember::chart_codec
