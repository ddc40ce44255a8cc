/*
 * Reads one row of chart text into a typed record. The row type's Columns calls this object once
 * per field, and the type of the source picks the overload: a plain name goes through Text and
 * Convert, and a description goes to its own conversion. The first failure throws and ends the
 * walk, so earlier fields stay filled and later ones untouched, which is the state that a row type
 * keeping unreadable rows ends up with.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "base/ticks.h"
#include "game/core/system_language.h"
#include "game/data/chart_rows.h"
#include "game/data/columns.h"

namespace ember {

// Fills the fields that a row type lists (see columns.h) from the texts of one row. A column that is missing
// or does not convert throws a ChartError that names it.
class ColumnReader {
public:
    ColumnReader(const ChartRows& rows, std::size_t row) : rows_(rows), row_(row) {}

    template <class Field>
    void operator()(std::string_view column, Field& field) const {
        Convert(column, Text(column), field);
    }

    template <class Parsed>
    void operator()(ParsedAs<Parsed> column, double& field) const {
        // The text must be valid for Parsed, even where a double could have held more.
        field = Read<Parsed>(column.name);
    }

    void operator()(TrueIf column, bool& field) const;
    void operator()(TrueUnless column, bool& field) const;
    void operator()(DateColumn column, Ticks& field) const;
    void operator()(NumberedColumns columns, std::vector<double>& field) const;
    void operator()(RewardColumns columns, Pairs<int, double>& field) const;
    void operator()(LanguageColumns, Pairs<SystemLanguage, std::string>& field) const;

    template <class Record>
    void operator()(ColumnGroup columns, Record& record) const {
        // Names and fields are matched by position alone, so the group needs at least as many
        // names as the record lists fields, in the same order. Nothing checks this at run time.
        const std::string_view* next = columns.begin();
        Record::Columns(record, [&](NextInGroup, auto& field) { (*this)(*next++, field); });
    }

private:
    std::string_view Text(std::string_view column) const;
    [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;
    [[noreturn]] void FailToConvert(std::string_view column, std::string_view text) const;

    template <class Field>
    Field Read(std::string_view column) const {
        Field field{};
        (*this)(column, field);
        // Going through the call operator gives a described column the same parsing and error
        // message as a plain one.
        return field;
    }

    template <class Field>
    void Convert(std::string_view column, std::string_view text, Field& field) const {
        if constexpr (std::is_same_v<Field, std::string>) {
            field = text;
        } else {
            const auto number = TryParse<std::conditional_t<std::is_enum_v<Field>, int, Field>>(text);
            if (!number) FailToConvert(column, text);
            // For an enum the number is cast without checking that an enumerator with that value
            // exists.
            field = static_cast<Field>(*number);
        }
    }

    template <class Element>
    void Convert(std::string_view column, std::string_view text, std::vector<Element>& list) const {
        // "1,2,3" appends three elements. An error quotes the failing part instead of the whole
        // text, and the element just added for that part stays in the list with its initial value.
        for (const std::string& part : Split(text, ',')) Convert(column, part, list.emplace_back());
    }

    // Held by reference, so the rows must outlive this object.
    const ChartRows& rows_;
    std::size_t row_;
};

}  // namespace ember
