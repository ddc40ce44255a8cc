#include "game/social/rankings/ranking_controller.h"

#include "game/items/ability_assistant.h"
#include "game/server/back_end_assistant.h"

namespace ember {

RankingController& RankingController::main() {
    static RankingController controller;
    return controller;
}

void RankingController::Fetch(RankingCategory category) {
    BackEndAssistant::main().Start(RoutineFetch(category, ++latest_));
}

// Every call below ends, answered or timed out by the gateway, so the wait always ends in what could be read.
Routine RankingController::RoutineFetch(RankingCategory category, int number) {
    const auto latest = [this, number] { return number == latest_; };
    BackEndAssistant& gateway = BackEndAssistant::main();
    const RankingKind& kind = KindOf(category);
    const std::string uuid = kind.uuid();
    lists_[static_cast<int>(category)].clear();
    phase_ = Phase::loading;
    changed.Raise();

    const bool was_reset = gateway.reset_ranking_time;
    co_await gateway.UpdateMyRanking(uuid, kind.column, kind.score());
    std::vector<RankingItem> top;
    const bool reset = gateway.reset_ranking_time;
    // The badge over the hero says at once that ranks are being counted, and when they are back.
    if (reset != was_reset && AbilityAssistant::Exists()) {
        AbilityAssistant& abilities = AbilityAssistant::main();
        abilities.power_ranked.Raise(CurrentUser::main().power_ranking().ranking, abilities.RankingPower());
    }
    if (!reset) {
        if (const std::optional<Row> entry = co_await gateway.GetMyRanking(uuid)) {
            CurrentUser::main().SetRankingEntry(kind.column, ReadRankingRow(*entry));
            const RankingItem& own = CurrentUser::main().RankingEntry(kind.column);
            if (category == RankingCategory::power && AbilityAssistant::Exists())
                AbilityAssistant::main().power_ranked.Raise(own.ranking, static_cast<int>(own.score));
        }
        if (const auto rows = co_await gateway.GetRanking(uuid)) {
            for (const Row& row : *rows) top.push_back(ReadRankingRow(row));
            SortByRank(top);
        }
    }
    if (!latest()) co_return;
    lists_[static_cast<int>(category)] = std::move(top);
    phase_ = reset ? Phase::reset : Phase::shown;
    changed.Raise();
}

}  // namespace ember
