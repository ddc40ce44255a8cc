/*
 * Answers players from the files that the publisher has stored. Charts and cards are found by file
 * id and kept in the context's memory after the first request, as a finished answer body and as a
 * parsed card; this holds good because the publisher gives changed content a new id and leaves
 * stored rows alone. The pointer chart and the card list are read from the database each time, so
 * they follow a new publication.
 */
#include "backend/content/downloads.h"

#include "backend/content/publisher.h"
#include "base/numbers.h"

namespace ember::backend {
namespace {

constexpr int kMaxDraws = 1000;

Json TextRow(const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    Json row = Json::object();
    for (std::size_t i = 0; i < header.size(); ++i) row[header[i]]["S"] = cells[i];
    return row;
}

Reply ChartAnswer(const CsvTable& table) {
    Json body;
    Json& rows = body["rows"] = Json::array();
    for (const auto& cells : table.rows) rows.push_back(TextRow(table.header, cells));
    return Answer(body);
}

std::int64_t FileId(const Context& context) {
    // An id that is no number becomes 0, which no file has, since the publisher numbers them from
    // 100; the lookup then ends in not found.
    return TryParse<int>(context.arguments.Text("id")).value_or(0);
}

const Card& FindCard(Context& context, std::int64_t id) {
    auto& cards = context.memory.cards;
    if (const auto known = cards.find(id); known != cards.end()) return known->second;
    const auto csv = context.db.Text("SELECT csv FROM files WHERE id = ? AND kind = ?", id, file_kind::kCard);
    if (!csv) throw NotFound("no such card");
    return cards.emplace(id, CsvTable::Parse(*csv, "card")).first->second;
}

}  // namespace

Reply GetChart(Context& context) {
    if (context.arguments.Text("id") == protocol::kPointerChartId) {
        const auto index = context.db.Text("SELECT file FROM published WHERE kind = ?", file_kind::kIndex);
        if (!index) throw NotFound("nothing is published");
        return ChartAnswer({.header = {"file_id"}, .rows = {{*index}}});
    }
    const std::int64_t id = FileId(context);
    auto& answers = context.memory.chart_answers;
    if (!answers.contains(id)) {
        // A card's id is refused here, as its CSV still has the weight column, which stays on the
        // service.
        const auto csv =
            context.db.Text("SELECT csv FROM files WHERE id = ? AND kind != ?", id, file_kind::kCard);
        if (!csv) throw NotFound("no such chart");
        answers.emplace(id, ChartAnswer(CsvTable::Parse(*csv, "chart")).body);
    }
    return {200, answers.at(id)};
}

Reply ListCards(Context& context) {
    Json rows = Json::array();
    Query cards =
        context.db.Select("SELECT name, file FROM published WHERE kind = ? ORDER BY name", file_kind::kCard);
    while (cards.Next()) {
        rows.push_back({{"probabilityName", TextColumn(cards.Text(0))},
                        {"selectedProbabilityFileId", NumberColumn(cards.Text(1))}});
    }
    return Answer({{"rows", std::move(rows)}});
}

Reply Draw(Context& context) {
    const Card& card = FindCard(context, FileId(context));
    Json elements = Json::array();
    // The count is read once, before the first draw; a draw removes nothing from the card, so a
    // row can come up repeatedly.
    for (auto left = context.arguments.Int("count", 1, kMaxDraws); left > 0; --left) {
        elements.push_back(TextRow(card.prizes().header, card.Draw(context.memory.draws)));
    }
    return Answer({{"elements", std::move(elements)}});
}

}  // namespace ember::backend
