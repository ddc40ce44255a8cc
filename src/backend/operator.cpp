/*
 * Runs an operator's commands straight on the database, through a connection of its own. Mails,
 * player bans, ranking resets and column writes run in a Transaction that is committed as the last
 * step, so an exception on the way means that the commit is not reached. Players are resolved by
 * Account, which throws for an unknown name before anything is written. Rows pass through ToPlain
 * on the way out and ToTyped on the way in, so that an operator sees ordinary JSON while the
 * stored columns keep their type tags.
 */
#include "backend/operator.h"

#include <fmt/format.h>

#include <cmath>

#include "backend/play/coupons.h"
#include "backend/play/mail.h"
#include "backend/play/player_rows.h"
#include "backend/play/rankings.h"
#include "backend/storage/schema.h"
#include "backend/storage/settings.h"
#include "base/files.h"
#include "rules/rankings.h"

namespace ember::backend {
namespace {

void CheckGoods(const Goods& goods) {
    // Infinity is above 0, and a NaN compares false with 0 either way, so only the last test stops
    // them.
    if (goods.goods_id <= 0 || goods.count <= 0 || !std::isfinite(goods.count)) {
        throw std::runtime_error("The id and the count of goods must be above 0");
    }
}

// Undoes the type tag of a column and of what it holds: {"N": "12"} becomes 12, and {"L": [{"S":
// "a"}, {"N": "1"}]} becomes ["a", 1]. The column must be an object with its tag as the first key.
// A number whose text does not parse is returned as that text.
Json ToPlain(const Json& column) {
    const std::string& type = column.begin().key();
    Json value = column.front();
    if (type == "N") {
        Json number = Json::parse(value.get<std::string>(), nullptr, /*allow_exceptions=*/false);
        return number.is_number() ? number : value;
    }
    if (value.is_structured()) {
        for (Json& element : value) element = ToPlain(element);
    }
    return value;
}

// The reverse of ToPlain, from the inside out: [1, "a"] becomes {"L": [{"N": "1"}, {"S": "a"}]}.
// The values true, false and null have no tag here and throw, at any depth.
Json ToTyped(Json value) {
    if (value.is_string()) return TextColumn(value);
    if (value.is_number_float()) return NumberColumn(fmt::to_string(value.get<double>()));
    if (value.is_number()) return NumberColumn(value.dump());
    if (!value.is_structured()) throw std::runtime_error("A column cannot hold " + value.dump());
    for (Json& element : value) element = ToTyped(element);
    return {{value.is_array() ? "L" : "M", value}};
}

}  // namespace

Operator::Operator(const std::filesystem::path& folder, std::function<Ticks()> clock)
    : db_(OpenDatabase(folder)), clock_(std::move(clock)) {}

void Operator::SendMail(std::string_view player, const Mail& mail) {
    CheckGoods(mail.goods);
    Transaction transaction(db_);
    DeliverMail(db_, Account(player), mail, clock_());
    transaction.Commit();
}

int Operator::SendMailToAll(const Mail& mail) {
    CheckGoods(mail.goods);
    Transaction transaction(db_);
    int sent = 0;
    // One transaction covers all the mails, so a failure halfway commits none of them and the
    // command can be repeated without sending twice.
    for (Query accounts = db_.Select("SELECT id FROM accounts"); accounts.Next(); ++sent) {
        DeliverMail(db_, accounts.Int(0), mail, clock_());
    }
    transaction.Commit();
    return sent;
}

void Operator::AddCoupon(const Coupon& coupon) {
    if (coupon.code.empty()) throw std::runtime_error("A coupon needs a code");
    for (const Goods& goods : coupon.items) CheckGoods(goods);
    PutCoupon(db_, coupon, CouponSource::operator_command);
}

void Operator::SetBanned(std::string_view player, bool banned) {
    Transaction transaction(db_);
    const std::int64_t account = Account(player);
    db_.Run("UPDATE accounts SET banned = ? WHERE id = ?", banned, account);
    // Lifting the ban does not bring the scores back.
    if (banned) db_.Run("DELETE FROM scores WHERE account = ?", account);
    transaction.Commit();
}

void Operator::SetChatBanned(std::string_view player, bool banned) {
    db_.Run("UPDATE accounts SET chat_banned = ? WHERE id = ?", banned, Account(player));
}

std::vector<Operator::Report> Operator::ChatReports() {
    std::vector<Report> reports;
    // Alias a is the reporter and b the reported, and the columns come in the order of Report's
    // fields.
    Query rows = db_.Select(
        "SELECT r.sent, a.nickname, b.nickname, r.message FROM chat_reports r JOIN accounts a ON "
        "a.id = r.reporter JOIN accounts b ON b.id = r.reported ORDER BY r.sent");
    while (rows.Next()) reports.push_back({rows.Int(0), rows.Text(1), rows.Text(2), rows.Text(3)});
    return reports;
}

void Operator::SetMaintenance(bool on) {
    PutSetting(db_, setting::kMaintenance, on);
}

void Operator::SetLatestVersion(std::string_view version) {
    PutSetting(db_, setting::kLatestVersion, version);
}

int Operator::ResetRanking(std::string_view column, Ticks pause) {
    const auto ranking = std::ranges::find(kRankings, column, &Ranking::column);
    if (ranking == kRankings.end()) {
        throw std::runtime_error(fmt::format("There is no ranking \"{}\"", column));
    }
    Transaction transaction(db_);
    // Qualified, because the member of the same name hides the function.
    const int sent = backend::ResetRanking(db_, *ranking, clock_(), pause);
    transaction.Commit();
    return sent;
}

void Operator::BackUp(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) throw std::runtime_error(file.string() + " exists already");
    // Made first, so that only its owner can ever read it.
    WriteFileAtomically(std::filesystem::absolute(file), "");
    // VACUUM INTO accepts a target that exists as long as it is empty, which is why the file made
    // above can be filled.
    db_.Run("VACUUM INTO ?", std::filesystem::absolute(file).string());
}

std::string Operator::LastPlayer() {
    const auto id =
        db_.Text("SELECT gamer_id FROM accounts WHERE id = ?", IntSetting(db_, setting::kLastAccount));
    if (!id) throw std::runtime_error("No player has signed in with this folder");
    return *id;
}

std::string Operator::Nickname(std::string_view player) {
    return db_.Text("SELECT nickname FROM accounts WHERE id = ?", Account(player)).value_or("");
}

std::int64_t Operator::RedeemedReceipts(std::string_view player) {
    return db_.Int("SELECT COUNT(*) FROM receipts WHERE account = ? AND redeemed = 1", Account(player))
        .value_or(0);
}

std::string Operator::ReadRow(std::string_view player, std::string_view table) {
    auto row = backend::ReadRow(db_, Account(player), table);
    if (!row) return "{}";
    for (Json& column : row->columns) column = ToPlain(column);
    return row->columns.dump();
}

void Operator::SetColumn(std::string_view player, std::string_view table, const std::string& column,
                         std::string_view json) {
    Transaction transaction(db_);
    const std::int64_t account = Account(player);
    MergeColumns(db_, account, table, EnsureRow(db_, account, table, clock_()),
                 {{column, ToTyped(Json::parse(json))}});
    transaction.Commit();
}

void Operator::ExpireTokens() {
    // The sessions themselves are kept; just their access expiry moves to 0, a time long past.
    db_.Run("UPDATE sessions SET access_expires = 0");
}

std::int64_t Operator::Account(std::string_view player) {
    // ?1 stands twice for the one bound value, so the nickname and the gamer id are tried in a
    // single query.
    const auto id = db_.Int("SELECT id FROM accounts WHERE nickname = ?1 OR gamer_id = ?1", player);
    if (!id) throw std::runtime_error(fmt::format("There is no player \"{}\"", player));
    return *id;
}

}  // namespace ember::backend
