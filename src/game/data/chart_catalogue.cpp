/*
 * Ties each chart's name to its member of Charts and to the functions that read, encode and decode
 * that member. The entries are made from member pointers given as template arguments, gathered
 * once in a static list and found by linear search. LoadChartsFromCsv walks the list in order,
 * while ChartLoader asks FindChartWriter when it saves a downloaded table and FindChart when it
 * loads a cached one. A member of Charts without an entry here is filled by neither.
 */
#include "game/data/chart_catalogue.h"

#include <algorithm>
#include <vector>

#include "game/data/charts.h"
#include "game/data/format/chart_codec.h"

namespace ember {
namespace {

// Takes the name by hand, for a member that is listed under a name given here, such as
// brother_dungeon under "DG_wp". The entry keeps only a view, so the text must live as long as the
// catalogue, as a literal does.
template <auto kMember>
ChartEntry Named(std::string_view name) {
    // The lambdas capture nothing, which lets them become the plain function pointers of
    // ChartEntry; the member reaches them as a template argument, so each member gets functions of
    // its own.
    return {
        .name = name,
        .read_rows = [](Charts& charts,
                        const ChartRows& rows) { chart_codec::ReadRows(charts.*kMember, rows); },
        .encode =
            [](const Charts& charts) {
                // Only this one member is read, so the loader can encode from a scratch Charts in
                // which nothing else was filled.
                CacheWriter writer;
                chart_codec::Encode(charts.*kMember, writer);
                return writer.Finish();
            },
        .decode =
            [](Charts& charts, std::string_view file) {
                CacheReader reader(file);
                chart_codec::Decode(charts.*kMember, reader);
            },
    };
}

// A table knows its own name.
template <auto kMember>
ChartEntry Keyed() {
    // The Charts made here is gone when the statement ends, but the view of the name stays in the
    // entry. A table must therefore be named with text that outlives it, such as a literal.
    return Named<kMember>((Charts{}.*kMember).name());
}

}  // namespace

std::span<const ChartEntry> ChartCatalogue() {
    // Built on the first call and constant from then on, so the spans and entry pointers handed
    // out stay valid. Building it creates a whole Charts for every Keyed line, a cost that is paid
    // once.
    static const std::vector<ChartEntry> catalogue = {
        Keyed<&Charts::accessory>(),
        Keyed<&Charts::accessory_upgrade>(),
        Keyed<&Charts::account_level>(),
        Keyed<&Charts::content_lock>(),
        Keyed<&Charts::country>(),
        Keyed<&Charts::alias>(),
        Keyed<&Charts::agit_setting>(),
        Keyed<&Charts::agit_stage>(),
        Keyed<&Charts::art_buy>(),
        Keyed<&Charts::art>(),
        Keyed<&Charts::art_probability>(),
        Keyed<&Charts::attendance>(),
        Keyed<&Charts::attendance_week>(),
        Keyed<&Charts::youtube>(),
        Keyed<&Charts::spinwheel>(),
        Keyed<&Charts::skill_ct>(),
        Keyed<&Charts::costume_ct>(),
        Keyed<&Charts::parameter_ct_100>(),
        Keyed<&Charts::workout_ct>(),
        Keyed<&Charts::default_ct>(),
        Keyed<&Charts::zodo_ct>(),
        Keyed<&Charts::tierup_ct>(),
        Keyed<&Charts::special_stage>(),
        Keyed<&Charts::special_wave>(),
        Keyed<&Charts::special_setting>(),
        Named<&Charts::brother_dungeon>("DG_wp"),
        Keyed<&Charts::brother_dungeon_monsters>(),
        Keyed<&Charts::huge_boss>(),
        Keyed<&Charts::damage_dungeon>(),
        Keyed<&Charts::damage_dungeon_reward>(),
        Keyed<&Charts::weapon_gacha_setting>(),
        Keyed<&Charts::maxup_gacha_setting>(),
        Keyed<&Charts::ring_gacha_setting>(),
        Keyed<&Charts::pendant_gacha_setting>(),
        Keyed<&Charts::weapon_gacha_goods>(),
        Keyed<&Charts::maxup_gacha_goods>(),
        Keyed<&Charts::ring_gacha_goods>(),
        Keyed<&Charts::pendant_gacha_goods>(),
        Keyed<&Charts::weapon_gacha_ads>(),
        Keyed<&Charts::maxup_gacha_ads>(),
        Keyed<&Charts::ring_gacha_ads>(),
        Keyed<&Charts::pendant_gacha_ads>(),
        Keyed<&Charts::weapon_gacha_probability_ui>(),
        Keyed<&Charts::maxup_gacha_probability_ui>(),
        Keyed<&Charts::ring_gacha_probability_ui>(),
        Keyed<&Charts::pendant_gacha_probability_ui>(),
        Keyed<&Charts::goods>(),
        Keyed<&Charts::package_item>(),
        Keyed<&Charts::box>(),
        Keyed<&Charts::maxup_item>(),
        Keyed<&Charts::exchange>(),
        Keyed<&Charts::exchange_list>(),
        Named<&Charts::character_setting_design>("char_set_new"),
        Keyed<&Charts::character_upgrade>(),
        Keyed<&Charts::character_maxup>(),
        Keyed<&Charts::skill>(),
        Keyed<&Charts::costume>(),
        Keyed<&Charts::workout>(),
        Keyed<&Charts::mission>(),
        Keyed<&Charts::newbie>(),
        Keyed<&Charts::parameter>(),
        Keyed<&Charts::buff>(),
        Keyed<&Charts::default_value>(),
        Keyed<&Charts::rank_power>(),
        Keyed<&Charts::pass_list>(),
        Keyed<&Charts::stage_pass>(),
        Keyed<&Charts::challenge_pass>(),
        Keyed<&Charts::playtime_pass>(),
        Keyed<&Charts::killcount_pass>(),
        Keyed<&Charts::pvp_setting>(),
        Keyed<&Charts::pvp_tier>(),
        Keyed<&Charts::pvp_reward>(),
        Keyed<&Charts::reward>(),
        Keyed<&Charts::ranking_reward>(),
        Keyed<&Charts::special_reward>(),
        Keyed<&Charts::stage_probability>(),
        Keyed<&Charts::damage_dungeon_ranking_reward>(),
        Keyed<&Charts::shop>(),
        Keyed<&Charts::shop_package>(),
        Keyed<&Charts::shop_package_date>(),
        Keyed<&Charts::coupon>(),
        Keyed<&Charts::stage_bg>(),
        Keyed<&Charts::stage_monster>(),
        Keyed<&Charts::stage_setting>(),
        Keyed<&Charts::stage_chapter>(),
        Keyed<&Charts::stage_world>(),
        Keyed<&Charts::tierup>(),
        Keyed<&Charts::tierup_ability>(),
        Keyed<&Charts::contest>(),
        Keyed<&Charts::contest_ability>(),
        Keyed<&Charts::weapon>(),
        Keyed<&Charts::weapon_ct>(),
        Keyed<&Charts::weapon_level>(),
        Keyed<&Charts::weapon_maxup>(),
        Keyed<&Charts::weapon_proficiency>(),
        Keyed<&Charts::zodo_stat>(),
        Keyed<&Charts::zodo_parts>(),
        Keyed<&Charts::zodo_maxup>(),
        Keyed<&Charts::zodo_costume>(),
    };
    return catalogue;
}

const ChartEntry* FindChart(std::string_view name) {
    const auto catalogue = ChartCatalogue();
    const auto found = std::ranges::find(catalogue, name, &ChartEntry::name);
    // The pointer leads into the static list, not into the local span, so callers may keep it.
    return found == catalogue.end() ? nullptr : &*found;
}

const ChartEntry* FindChartWriter(std::string_view name) {
    constexpr std::string_view kWeaponCosts = "weapon_ct";
    // An exact match comes first, so "costume_ct" gets its own entry and a catalogued name never
    // has to pass the tests below.
    if (const ChartEntry* exact = FindChart(name)) return exact;
    // Such a name becomes a file name, so it must be a plain word.
    const bool plain = std::ranges::all_of(name, [](char c) {
        // Dots, slashes, spaces and bytes outside ASCII all fail here, whatever the locale.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
    // "weapon_ct_2" is plain and contains the key, so it gets the entry of "weapon_ct";
    // "weapon_ct/2" fails on the slash and gives null, as does an empty name, which does not
    // contain the key.
    return plain && name.find(kWeaponCosts) != std::string_view::npos ? FindChart(kWeaponCosts) : nullptr;
}

}  // namespace ember
