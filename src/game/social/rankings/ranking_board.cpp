/*
 * Ties each ranking to its column, its uuid and the player's present score, and turns rows into
 * entries and scores into text. ReadRankingRow passes the extra text to ReadRankingExtra, which
 * cuts it at the commas and reads the numbers with IntOf. RankingScoreText picks the wording by
 * category, with StageText for stages and NumberText for plain numbers.
 */
#include "game/social/rankings/ranking_board.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/format.h"
#include "game/core/config.h"
#include "game/core/localization_assistant.h"
#include "game/core/util/coin_converter.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/modes/brother_dungeon/brother_dungeon_rule.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

// KindOf uses the category's value as an index without a bounds check, so these entries must stand
// in the order of RankingCategory, starting at 0. The score is a function so that each call reads
// what the player has reached by then.
const RankingKind kKinds[] = {
    {RankingCategory::power, "power", Config::power_ranking_uuid,
     [] { return static_cast<double>(AbilityAssistant::main().RankingPower()); }},
    {RankingCategory::stage, "stage", Config::stage_ranking_uuid,
     [] { return static_cast<double>(CurrentUser::main().real_stage()); }},
    {RankingCategory::level, "level", Config::level_ranking_uuid,
     [] { return static_cast<double>(CurrentUser::main().total_rir_level()); }},
    {RankingCategory::account, "account", Config::account_ranking_uuid,
     [] { return static_cast<double>(CurrentUser::main().account_level()); }},
    {RankingCategory::brother, "brother", Config::brother_ranking_uuid,
     [] {
         const BrotherDungeonStatistic& best = BrotherDungeonRule::statistic();
         return static_cast<double>(best.best_boss_kill() + best.best_brother_kill());
     }},
    {RankingCategory::damage, "damage", Config::damage_ranking_uuid,
     [] { return CurrentUser::main().damage_ranking().score; }},
};

int IntOf(std::string_view text) {
    int value = 0;
    // A view cut from a longer text has no terminating zero, so the end is passed explicitly. The
    // number must fill the whole part: "12" gives 12, while "12a", " 12", an empty part or a value
    // too large for int gives 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

// A score as a format argument: without a decimal part when it is whole.
std::string NumberText(double score) {
    if (!std::isfinite(score)) return "0";
    // Below 1e15 a whole double is exact and fits long long, so 1200.0 is written as 1200. A score
    // of 12.5 goes to the line below.
    if (score == std::trunc(score) && std::abs(score) < 1e15)
        return Format("{0}", static_cast<long long>(score));
    return Format("{0}", score);
}

std::string StageText(double score) {
    // The range is tested before the cast, because converting a double that int cannot hold is
    // undefined. A fraction is cut, so 7.9 is looked up as stage 7.
    const int stage = std::isfinite(score) && std::abs(score) < 1e9 ? static_cast<int>(score) : 0;
    // The counter starts at 1; a score that names no stage is shown as it is.
    const StagePosition place = stage >= 1 ? LocateStage(stage) : StagePosition{};
    if (place.chapter == 0 || place.stage_number < 1) return NumberText(score);
    const int world = CurrentUser::GetWorld(place.chapter);
    return Phrase(Format("world/{0}/name", world)) + " " + Phrase(Format("chapter/{0}/name", place.chapter)) +
           " " + Phrase("stage/num_stage", place.stage_number);
}

}  // namespace

const RankingKind& KindOf(RankingCategory category) {
    return kKinds[static_cast<int>(category)];
}

void ReadRankingExtra(std::string_view extra, RankingItem& item) {
    std::vector<std::string_view> parts;
    // "3,120,,2,82" gives five parts with an empty guild. An empty text gives one empty part.
    // After a trailing comma start equals the size, where substr is still valid and yields an
    // empty last part.
    for (std::size_t start = 0;;) {
        const std::size_t comma = extra.find(',', start);
        parts.push_back(
            extra.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const auto part = [&parts](std::size_t index) {
        return index < parts.size() ? parts[index] : std::string_view{};
    };
    item.costume_id = IntOf(part(0));
    item.level = IntOf(part(1));
    // Copied into a string, because the parts only point into extra.
    item.guild = std::string(part(2));
    item.tier = IntOf(part(3));
    item.country = CountryID{IntOf(part(4))};
}

RankingItem ReadRankingRow(const Row& row) {
    RankingItem item;
    row.Read("rank", [&item](const TypedColumn& rank) { item.ranking = rank.Int(); });
    row.Read("score", [&item](const TypedColumn& score) { item.score = score.Double(); });
    row.Read("nickname", [&item](const TypedColumn& name) { item.nickname = name.Text(); });
    row.Read("extra", [&item](const TypedColumn& extra) { ReadRankingExtra(extra.Text(), item); });
    return item;
}

void SortByRank(std::vector<RankingItem>& items) {
    std::ranges::stable_sort(items, {}, &RankingItem::ranking);
}

std::string RankingScoreText(RankingCategory category, double score) {
    switch (category) {
        case RankingCategory::power:
        case RankingCategory::damage:
            return CoinConverter::Convert(std::isfinite(score) ? score : 0);
        case RankingCategory::stage:
            return StageText(score);
        case RankingCategory::brother:
            return Phrase("ui/DG_wp/battle/kill", NumberText(score));
        case RankingCategory::level:
        case RankingCategory::account:
            return Format("Lv.{0}", NumberText(score));
    }
    // Reached only by a value that is none of the cases. Without a default label, the compiler can
    // warn when a new category has no case.
    return NumberText(score);
}

}  // namespace ember
