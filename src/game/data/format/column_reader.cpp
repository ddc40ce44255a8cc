/*
 * Converts the column descriptions that need more than a plain parse, such as flags, dates and
 * summed rewards. Each one fetches its text through Text, directly or by way of Read, so a missing
 * column fails in the same way for all. The conversions that build lists append to the field and
 * therefore rely on it being empty beforehand.
 */
#include "game/data/format/column_reader.h"

#include <algorithm>

#include "base/format.h"

namespace ember {

void ColumnReader::operator()(TrueIf column, bool& field) const {
    // A text that is not an integer is an error, not false.
    field = Read<int>(column.name) == column.value;
}

void ColumnReader::operator()(TrueUnless column, bool& field) const {
    field = Read<int>(column.name) != column.value;
}

void ColumnReader::operator()(DateColumn column, Ticks& field) const {
    const std::string_view text = Text(column.name);
    const std::optional<Ticks> time = TryParseTime(text);
    if (!time) FailToConvert(column.name, text);
    field = *time;
}

void ColumnReader::operator()(NumberedColumns columns, std::vector<double>& field) const {
    for (int number = 1; number <= columns.count; ++number) {
        field.push_back(Read<double>(std::string(columns.prefix) + std::to_string(number)));
    }
}

void ColumnReader::operator()(RewardColumns columns, Pairs<int, double>& field) const {
    for (int number = 1; number <= columns.count; ++number) {
        const int item = Read<int>(Format("reward_goods{0:00}_id", number));
        // A slot without a positive item is passed over before its count is read, so that count
        // column may be missing or unreadable.
        if (item <= 0) continue;
        const int count = Read<int>(Format("reward_goods{0:00}_count", number));
        const auto held = std::ranges::find(field, item, &std::pair<int, double>::first);
        if (held == field.end()) {
            field.emplace_back(item, count);
        } else {
            // An item named twice keeps its first place. Item 7 with 10, an empty slot with item
            // 0, then item 7 with 5 give the single entry 7: 15.
            held->second += count;
        }
    }
}

void ColumnReader::operator()(LanguageColumns, Pairs<SystemLanguage, std::string>& field) const {
    // The cache file keeps this order.
    for (const SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English,
                                          SystemLanguage::ChineseTraditional, SystemLanguage::Japanese}) {
        // Each of the four columns has to exist, but its text is stored without further checks.
        field.emplace_back(language, Text(NameOf(language)));
    }
}

std::string_view ColumnReader::Text(std::string_view column) const {
    const std::optional<std::string_view> text = rows_.text(row_, column);
    if (!text) Fail(column, "missing");
    return *text;
}

void ColumnReader::Fail(std::string_view column, std::string_view problem) const {
    // Positions count from 0 and the message from 1, so the first row is reported as row 1.
    throw ChartError(Format("row {0}, column {1}: {2}", row_ + 1, column, problem));
}

void ColumnReader::FailToConvert(std::string_view column, std::string_view text) const {
    Fail(column, Format("cannot read \"{0}\"", text));
}

}  // namespace ember
