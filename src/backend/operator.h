#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backend/play/gifts.h"
#include "backend/storage/database.h"

namespace ember::backend {

// What an operator does to a data folder, whether or not its service is running. None of it is
// reachable through a request. Every member throws a message for the user when it cannot be done.
//
// A player is named by nickname or by gamer id.
class Operator {
public:
    struct Report {
        Ticks sent = 0;
        std::string reporter;
        std::string reported;
        std::string message;
    };

    explicit Operator(const std::filesystem::path& folder, std::function<Ticks()> clock = SystemUtcNow);

    void SendMail(std::string_view player, const Mail& mail);
    // Returns the number of players that there are.
    int SendMailToAll(const Mail& mail);
    void AddCoupon(const Coupon& coupon);
    // A ban also takes the player out of the rankings.
    void SetBanned(std::string_view player, bool banned);
    void SetChatBanned(std::string_view player, bool banned);
    std::vector<Report> ChatReports();
    void SetMaintenance(bool on);
    // With an empty version, every game is told that it is the latest.
    void SetLatestVersion(std::string_view version);
    // `column` is "power", "stage" and so on. Returns the number of reward mails sent.
    int ResetRanking(std::string_view column, Ticks pause);
    // Writes a consistent copy of the database to a new file.
    void BackUp(const std::filesystem::path& file);

    // The gamer id of the account that signed in last.
    std::string LastPlayer();
    // Empty when the player has none yet.
    std::string Nickname(std::string_view player);
    // The store receipts whose goods the player has been given.
    std::int64_t RedeemedReceipts(std::string_view player);
    // A row as plain JSON, {"column": value}; "{}" when there is none.
    std::string ReadRow(std::string_view player, std::string_view table);
    // Writes a plain JSON value (a text, number, list or map), inserting the row if need be.
    void SetColumn(std::string_view player, std::string_view table, const std::string& column,
                   std::string_view json);
    // Every game has to refresh its access token.
    void ExpireTokens();

private:
    std::int64_t Account(std::string_view player);

    Database db_;
    std::function<Ticks()> clock_;
};

}  // namespace ember::backend
