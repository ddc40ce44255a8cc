/*
 * Expands small sheets and compares the resulting CSV, or the error thrown, with the expected
 * text. Both tests go through Expanded, which supplies a two-row table as lists.pets and names the
 * sheet "zoo", so cases can loop over the table and errors can be matched by that name.
 */
#include "tools/content/sheet.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace ember::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Expanded(std::string_view sheet) {
    Formulas formulas;
    formulas.AddRows("lists", "pets", CsvTable::Parse("name,legs\ncat,4\nhen,2", "pets"));
    return ExpandSheet(sheet, "zoo", formulas).Write();
}

TEST(Sheet, ExpandsLoopsAndFormulas) {
    // In the third case y starts at x, so the loop yields the pairs 1,1 then 1,2 then 2,2. With z
    // as ten times x, the sums are 11, 12 and 22.
    const std::pair<const char*, const char*> cases[] = {
        {"# A comment, with a \"quote.\na,b\n1,text", "a,b\n1,text\n"},
        {"a,b,c,d\n{6 / 2},{0.1 + 0.2},{2 ^ 70},{0} of {1 + 1}",
         "a,b,c,d\n3,0.3,1.18059162071741E+21,{0} of 2\n"},
        {"for,id,n\n,{row},0\nx=1..2; y=x..2; z=x * 10,{row},{z + y}", "id,n\n1,0\n2,11\n3,12\n4,22\n"},
        {"for,a\npet in lists.pets,{pet.name}\n+,{pet.legs + 1}", "a\ncat\n5\nhen\n3\n"},
        {"for,a\nx=1..0,never\nx=false,{x or 7}", "a\n7\n"},
        {"for,a\n\"list={1, 2.5}\",{list}", "a\n\"1,2.5\"\n"},
    };
    for (const auto& [sheet, table] : cases) EXPECT_EQ(Expanded(sheet), table) << sheet;
}

TEST(Sheet, NamesTheRowOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {",{x}", "nothing is named x"}, {",{lists.pets[1].tail}", "gives nil"},
        {",{1 / 0}", "gives inf"},      {",{1 +", "left open"},
        {"y,1", "is not a loop"},       {"y in 3,1", "is not a list"},
        {"math=1..2,1", "is taken"},    {",{io.open('file')}", "nothing is named io"},
    };
    for (const auto& [row, message] : cases) {
        // The good row expands to two rows, yet the mistake is expected at row 2: rows are counted
        // as written in the sheet, without the header.
        const std::string sheet = std::string("for,a\nx=1..2,{x}\n") + row;
        EXPECT_THAT([&] { Expanded(sheet); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("zoo, row 2"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace ember::content
