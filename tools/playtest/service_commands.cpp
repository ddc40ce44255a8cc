// Commands that reach behind the game, to its service.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "tools/playtest/driver.h"

namespace ember::playtest {
namespace {

using Json = nlohmann::json;

// A save is on its way for some frames, so an expectation of the stored row waits for it.
constexpr double kSaveSeconds = 5;

Json ParseJson(const std::string& text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) Fail("{} is not JSON", text);
    return json;
}

// Null when the row has no such column.
Json ColumnOf(Driver& driver, const Arguments& args) {
    return ParseJson(driver.game().Row(args[0])).value(args[1], Json());
}

void AwaitColumn(Driver& driver, const Arguments& args, const std::function<bool(const Json&)>& accepts) {
    if (driver.WaitUntil([&] { return accepts(ColumnOf(driver, args)); }, kSaveSeconds)) return;
    Fail("the column holds {}", ColumnOf(driver, args).dump());
}

template <bool kEqual>
void ExpectRow(Driver& driver, const Arguments& args) {
    const Json value = ParseJson(args[2]);
    AwaitColumn(driver, args, [&](const Json& column) { return (column == value) == kEqual; });
}

void ExpectRowHas(Driver& driver, const Arguments& args) {
    AwaitColumn(driver, args, [&](const Json& column) { return Contains(column.dump(), args[2]); });
}

void ExpectRowBetween(Driver& driver, const Arguments& args) {
    AwaitColumn(driver, args, [&](const Json& column) {
        return column.is_number() && column >= args.Number(2) && column <= args.Number(3);
    });
}

// Beside the service's files, so that a later run, on this device or another, can compare with it.
std::filesystem::path NoteOf(const Driver& driver, const std::string& table) {
    return driver.service_folder / ("noted_" + table + ".json");
}

void NoteRow(Driver& driver, const Arguments& args) {
    WriteFile(NoteOf(driver, args[0]), driver.game().Row(args[0]));
}

void ExpectNotedRow(Driver& driver, const Arguments& args) {
    const std::optional<std::string> noted = ReadFile(NoteOf(driver, args[0]));
    if (!noted) Fail("the row has not been noted");
    if (driver.WaitUntil([&] { return driver.game().Row(args[0]) == *noted; }, kSaveSeconds)) return;
    Fail("the row was {} and is {}", *noted, driver.game().Row(args[0]));
}

// How the row has moved since it was noted: JSON lists the changes that are allowed, each a map of columns to
// amounts. The row must have moved by exactly one of them, over every column that any of them names.
void ExpectRowChange(Driver& driver, const Arguments& args) {
    const std::optional<std::string> noted = ReadFile(NoteOf(driver, args[0]));
    if (!noted) Fail("the row has not been noted");
    const Json before = ParseJson(*noted);
    const Json changes = ParseJson(args[1]);
    if (!changes.is_array() || changes.empty()) Fail("list the changes that are allowed");
    std::vector<std::string> columns;
    for (const Json& change : changes) {
        for (const auto& [column, amount] : change.items()) {
            if (std::ranges::find(columns, column) == columns.end()) columns.push_back(column);
        }
    }
    const auto amount_of = [](const Json& row, const std::string& column) {
        const Json value = row.value(column, Json(0));
        return value.is_number() ? value.get<double>() : 0.0;
    };
    const auto moved = [&] {
        const Json now = ParseJson(driver.game().Row(args[0]));
        return std::ranges::any_of(changes, [&](const Json& change) {
            return std::ranges::all_of(columns, [&](const std::string& column) {
                return amount_of(now, column) - amount_of(before, column) == amount_of(change, column);
            });
        });
    };
    if (driver.WaitUntil(moved, kSaveSeconds)) return;
    Fail("the row was {} and is {}", *noted, driver.game().Row(args[0]));
}

// Of the columns named by a prefix and a number: their values, or one comma-separated field of their texts.
double SumOf(Driver& driver, const Arguments& args) {
    const Json row = ParseJson(driver.game().Row(args[0]));
    double sum = 0;
    for (const auto& [name, value] : row.items()) {
        const std::string& prefix = args[1];
        if (!name.starts_with(prefix) || name.find_first_not_of("0123456789", prefix.size()) != name.npos)
            continue;
        if (args.Has(3)) {
            sum += ParseJson(Split(value.get<std::string>(), ',').at(Saturate(args.Number(3)) - 1))
                       .get<double>();
        } else {
            sum += value.get<double>();
        }
    }
    return sum;
}

void ExpectSum(Driver& driver, const Arguments& args) {
    if (driver.WaitUntil([&] { return SumOf(driver, args) == args.Number(2); }, kSaveSeconds)) return;
    Fail("they add up to {}", SumOf(driver, args));
}

void Set(Driver& driver, const Arguments& args) {
    ParseJson(args[2]);
    driver.game().SetColumn(args[0], args[1], args[2]);
}

void Mail(Driver& driver, const Arguments& args) {
    driver.game().SendMail(args[2], Saturate(args.Number(0)), args.Number(1));
}

void Fault(Driver& driver, const Arguments& args) {
    const auto count = args.Has(2) ? std::optional(Saturate(args.Number(2))) : std::nullopt;
    driver.game().SetFault(args[0], Saturate(args.NumberOr(1, 0)), count);
}

const Commands kCommands{
    {"row TABLE", [](Driver& driver, const Arguments& args) { driver.Print(driver.game().Row(args[0])); }},
    {"set TABLE COLUMN JSON", Set},
    {"mail GOODS COUNT TEXT", Mail},
    {"expect-row TABLE COLUMN JSON", ExpectRow<true>},
    {"expect-row-not TABLE COLUMN JSON", ExpectRow<false>},
    {"expect-row-has TABLE COLUMN TEXT", ExpectRowHas},
    {"expect-row-between TABLE COLUMN LOW HIGH", ExpectRowBetween},
    {"note-row TABLE", NoteRow},
    {"expect-noted-row TABLE", ExpectNotedRow},
    {"expect-row-change TABLE JSON", ExpectRowChange},
    {"expect-sum TABLE PREFIX TOTAL [FIELD]", ExpectSum},
    {"fault KIND [SKIP [COUNT]]", Fault},
};

}  // namespace
}  // namespace ember::playtest
