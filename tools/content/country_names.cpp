/*
 * Counts up from country 1 until a number has no code, and asks ICU for each country's display
 * name in four languages. Each row's cells are added in the order of the loop's languages, which
 * must match the header.
 */
#include "tools/content/country_names.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/service/country.h"

namespace ember::content {

CsvTable CountryNames() {
    CsvTable table{{"code", "English", "Korean", "Japanese", "ChineseTraditional"}, {}};
    for (int number = 1; !platform::CountryCode(number).empty(); ++number) {
        const icu::Locale country("", std::string(platform::CountryCode(number)).c_str());
        auto& row = table.rows.emplace_back(1, std::to_string(number));
        for (const char* language : {"en", "ko", "ja", "zh_Hant"}) {
            icu::UnicodeString name;
            country.getDisplayCountry(icu::Locale(language), name).toUTF8String(row.emplace_back());
        }
    }
    return table;
}

}  // namespace ember::content
