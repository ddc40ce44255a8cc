/*
 * Walks the text of an enumeration's body comma by comma and numbers the members as the compiler
 * does.
 */
#include "base/named_enum.h"

#include "base/numbers.h"
#include "base/text.h"

namespace ember::detail {

std::vector<EnumName<std::int32_t>> ParseEnumMembers(std::string_view members) {
    std::vector<EnumName<std::int32_t>> names;
    // One below zero, so that a first member without a value gets 0: "a, b = 5, c" gives 0, 5 and
    // 6.
    std::int32_t value = -1;
    while (!members.empty()) {
        const std::string_view member = members.substr(0, members.find(','));
        members.remove_prefix(std::min(member.size() + 1, members.size()));

        const size_t equals = member.find('=');
        value = equals == std::string_view::npos ? value + 1 : Parse<int>(member.substr(equals + 1));
        names.push_back({value, Trim(member.substr(0, equals))});
    }
    return names;
}

}  // namespace ember::detail
