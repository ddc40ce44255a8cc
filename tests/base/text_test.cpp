/*
 * Pins down the exact results of the text helpers, mostly at their edges: rounding, numbers out of
 * range, time zones, cut characters and ragged tables.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/csv.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/ticks.h"

namespace ember {
namespace {

TEST(Format, WritesNumbersAsPlayersReadThem) {
    // Halves round away from zero, so 2.5 gives 3 and 0.5 gives 1. The double nearest to 1.005
    // lies just below it, yet the result is 1.01, so rounding must go by the decimal digits. The
    // last number is beyond what a double holds exactly and must keep all its digits.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1200.0, "", "1200"},    {1e6, "", "1000000"},
        {1e20, "", "1E+20"},     {0.1 + 0.2, "", "0.3"},
        {0.1f, "", "0.1"},       {1.5e-7, "", "1.5E-07"},
        {0.0, "", "0"},          {-0.0, "", "-0"},
        {1.005, "N", "1.01"},    {999.999, "N", "1,000.00"},
        {2.5, "N0", "3"},        {0.5, "N0", "1"},
        {0.004, "N", "0.00"},    {-1234567, "n0", "-1,234,567"},
        {5, "00", "05"},         {12.5, "0.##", "12.5"},
        {0.006, "0.##", "0.01"}, {3.0, "0.##", "3"},
        {10, "X2", "0A"},        {int64_t{638000000000000001}, "", "638000000000000001"}};
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << style;
}

TEST(Format, LeavesBadPlaceholdersAlone) {
    EXPECT_EQ(Format("{1}:{0:00} {{x}}", 7, "a"), "a:07 {x}");
    // With one argument, {2} has nothing to show and stays as written, as do a word and an
    // unclosed brace.
    EXPECT_EQ(Format("{2} {word} {0 {", 1), "{2} {word} {0 {");
}

TEST(Numbers, ParseTheWholeTextAndSaturate) {
    EXPECT_EQ(TryParse<int>("08"), 8);
    EXPECT_EQ(TryParse<double>("1E+20"), 1e20);
    // The last is one more than the largest int: parsing refuses it, whereas Saturate below clamps
    // to the limit and turns NaN into 0.
    for (const char* bad : {"", "100.0", "1x", "2147483648"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
    EXPECT_FALSE(TryParse<double>("nan"));
    EXPECT_EQ(Saturate(1e300), 2147483647);
    EXPECT_EQ(Saturate<int64_t>(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Saturate(std::nan("")), 0);
}

TEST(Ticks, CountFromYearOneAndHonourZones) {
    // The 719,162 days from year one to 1970, at 864,000,000,000 ticks of 100 ns a day.
    EXPECT_EQ(TryParseTime("1970-01-01"), 621355968000000000);
    // 08:30 at nine hours ahead is 23:30 UTC the day before, which in a leap year is 29 February.
    EXPECT_EQ(FormatIsoTime(*TryParseTime("2028-03-01T08:30:00.25+09:00")), "2028-02-29T23:30:00.250Z");
    // A text without a zone is read with the offset given, here one hour: 01:05 becomes 00:05,
    // shown as 12:05 AM.
    EXPECT_EQ(FormatTime(*TryParseTime("2030-01-01 01:05", kTicksPerHour), "hh:mm tt"), "12:05 AM");
    for (const char* bad : {"", "2030-02-30", "2030-01-01T24:00", "2030-01-01x"})
        EXPECT_FALSE(TryParseTime(bad));
}

TEST(Text, CutsWholeCharactersAndSurvivesBadBytes) {
    // The emoji takes two UTF-16 units, so a limit of 2 would split it and it is dropped whole; 3
    // has room for it.
    EXPECT_EQ(CutToUtf16Length("가😀b", 2), "가");
    EXPECT_EQ(CutToUtf16Length("가😀b", 3), "가😀");
    // The two bytes begin a three-byte character that never ends, and together become one
    // replacement character.
    EXPECT_EQ(ToCodePoints("a\xE3\x81"), U"a\uFFFD");
    EXPECT_EQ(Split("a,,", ',').size(), 3u);
}

TEST(Csv, RoundTripsQuotesAndNamesARaggedRow) {
    const CsvTable table{{"id", "list"}, {{"1", "2,\"3\""}, {"2", ""}}};
    EXPECT_EQ(CsvTable::Parse(table.Write(), "goods").rows, table.rows);
    // The row has one field where the header has two.
    EXPECT_THROW(CsvTable::Parse("a,b\n1\n", "goods"), std::runtime_error);
}

}  // namespace
}  // namespace ember
