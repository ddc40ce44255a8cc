/*
 * Converts between country codes and numbers through one ordered table, where a code's number is
 * its position plus one. Both directions read the same list, so inserting or moving an entry
 * renumbers others.
 */
#include "platform/service/country.h"

#include <string>
#include <vector>

#include "base/text.h"

namespace ember::platform {
namespace {

// Twenty to a line, starting with number 1.
const std::vector<std::string>& Codes() {
    // Built on first use and kept until the program ends, so the views from CountryCode stay
    // valid.
    static const std::vector<std::string> codes = Words(R"(
        GH GA GY GM GT GD GR GN GW NA NR NG SS ZA NL NP NO NZ NE NI
        KR DK DM DO DE TL LA LR LV RU LB LS RO LU RW LY LT LI MG MH
        MW MY ML MX MC MA MU MR MZ ME MD MV MT MN US MM FM VU BH BB
        VA BS BD BJ VE VN BE BY BZ BA BW BO BI BF BT MK BG BR BN WS
        SA SM ST SN RS SC LC VC KN SO SB SD SR LK SE CH ES SK SI SY
        SL SG AE AM AR IS HT IE AZ AF AD AL DZ AO AG ER SZ EE EC ET
        SV GB YE OM AU AT HN JO UG UY UZ UA IQ IR IL EG IT IN ID JP
        JM ZM GQ KP GE CN CF DJ ZW TD CZ CL CM CV KZ QA KH CA KE KM
        CR CI CO CG CD CU KW HR KG KI CY TW TJ TZ TH TR TG TO TM TV
        TN TT PA PY PK PG PW PS PE PT PL FR FJ FI PH HU)");
    return codes;
}

}  // namespace

// GH gives 1 and KR, first on the second line, gives 21. Matching is exact, so "kr" gives 0.
int CountryNumber(std::string_view code) {
    const auto found = std::ranges::find(Codes(), code);
    return found == Codes().end() ? 0 : static_cast<int>(found - Codes().begin()) + 1;
}

std::string_view CountryCode(int number) {
    if (number < 1 || number > std::ssize(Codes())) return {};
    return Codes()[number - 1];
}

}  // namespace ember::platform
