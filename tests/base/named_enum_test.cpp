/*
 * Checks that an enum declared through the macro gives the right names for its values, and values
 * for its names.
 */
#include "base/named_enum.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

// Silver follows gold and so is 102. The comma in the comment adds no fifth name, as comments go
// before macros are expanded.
EMBER_NAMED_ENUM(Metal, tin, gold = 101,  // a comment, with a comma
                 silver, lead = -4)

TEST(NamedEnum, NamesAgreeWithTheCompilersValues) {
    EXPECT_EQ(EnumNames(Metal{}).size(), 4u);
    EXPECT_EQ(NameOf(Metal::tin), "tin");
    EXPECT_EQ(NameOf(Metal::silver), "silver");
    EXPECT_EQ(EnumFromName<Metal>("lead"), Metal::lead);
    EXPECT_EQ(NameOf(Metal{7}), "7");
}

}  // namespace
}  // namespace ember
