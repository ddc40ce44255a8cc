/*
 * Defines the operator's subcommands, each of which opens an Operator on the folder given by
 * --data and does one task with it. AddCommand supplies that common part, and the other functions
 * add their own options and action. Options are bound to values on the heap, which the parser
 * fills before it runs the callback, so these values must outlive the function that binds them.
 * Input that a callback cannot read is thrown as an exception.
 */
#include <fmt/format.h>

#include "apps/server/commands.h"
#include "backend/operator.h"
#include "base/numbers.h"
#include "base/text.h"

namespace ember::backend {
namespace {

constexpr const char* kPlayerHelp = "A nickname or a gamer id";
constexpr const char* kGoodsHelp = "ID:COUNT, such as 1:500";

// Adds a subcommand with --data that runs `action(Operator&)`.
CLI::App& AddCommand(CLI::App& app, const char* name, const char* help,
                     std::function<void(Operator&)> action) {
    // Shared, since the option keeps a reference to the path and the callback runs after this
    // function has returned.
    const auto folder = std::make_shared<std::filesystem::path>();
    CLI::App& command = *app.add_subcommand(name, help);
    command.add_option("--data", *folder, "A server's or a game's data folder")->required();
    command.callback([folder, action] {
        // Opened only when the command runs, so that adding the commands touches no folder.
        Operator desk(*folder);
        action(desk);
    });
    return command;
}

Goods ParseGoods(const std::string& text) {
    const auto parts = Split(text, ':');
    // A text without a colon is one part, front and back at once, so 5 would pass both parses; the
    // number of parts is what turns away both it and 1:2:3. From 1:500 come id 1 and count 500.
    const auto id = TryParse<int>(parts.front());
    const auto count = TryParse<double>(parts.back());
    if (parts.size() != 2 || !id || !count) throw std::runtime_error(fmt::format("Goods are {}", kGoodsHelp));
    return {*id, *count};
}

void AddMail(CLI::App& app) {
    struct Options {
        std::string player, title, text, goods;
        bool to_all = false;
        int days = 7;
    };
    const auto options = std::make_shared<Options>();
    auto& command = AddCommand(app, "mail", "Send a gift by mail", [options](Operator& desk) {
        // The goods are parsed before anything is sent, so a gift that cannot be read reaches no
        // one.
        const Mail mail{options->title, options->text, ParseGoods(options->goods),
                        options->days * kTicksPerDay};
        if (options->to_all) return fmt::print("Sent to {} players\n", desk.SendMailToAll(mail));
        desk.SendMail(options->player, mail);
        fmt::print("Sent to {}\n", options->player);
    });
    // Exactly one of the two: neither or both fail at parsing, so the callback need look only at
    // the flag.
    auto& recipients = *command.add_option_group("Recipients")->require_option(1);
    recipients.add_option("--to", options->player, kPlayerHelp);
    recipients.add_flag("--all", options->to_all, "Every player there is now");
    command.add_option("--title", options->title, "What the mailbox shows")->required();
    command.add_option("--text", options->text, "The mail's text");
    command.add_option("--goods", options->goods, kGoodsHelp)->required();
    command.add_option("--days", options->days, "How long it waits")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();
}

void AddCoupon(CLI::App& app) {
    struct Options {
        std::string code, expires;
        std::vector<std::string> goods;
    };
    const auto options = std::make_shared<Options>();
    auto& command =
        AddCommand(app, "coupon", "Add a code that each player can use once", [options](Operator& desk) {
            Coupon coupon{.code = options->code};
            for (const std::string& goods : options->goods) coupon.items.push_back(ParseGoods(goods));
            // Without --expires the coupon keeps the expiry it was made with. A text that is not a
            // time stops the command before the coupon is added.
            if (!options->expires.empty()) {
                const auto expires = TryParseTime(options->expires);
                if (!expires) throw std::runtime_error("A date is written 2030-01-31");
                coupon.expires = *expires;
            }
            desk.AddCoupon(coupon);
        });
    command.add_option("code", options->code, "What players type")->required();
    // One value for each --goods, which is repeated for more, as in --goods 1:500 --goods 2:3;
    // otherwise one --goods could go on taking the words after it.
    command.add_option("--goods", options->goods, kGoodsHelp)->required()->allow_extra_args(false);
    command.add_option("--expires", options->expires, "A UTC date or time; by default, never");
}

// Serves both ban and unban, with `banned` fixed when the command is added. With --chat only the
// chat ban is set, and SetBanned is not called.
void AddBan(CLI::App& app, const char* name, const char* help, bool banned) {
    struct Options {
        std::string player;
        bool chat_only = false;
    };
    const auto options = std::make_shared<Options>();
    auto& command = AddCommand(app, name, help, [options, banned](Operator& desk) {
        if (options->chat_only) return desk.SetChatBanned(options->player, banned);
        desk.SetBanned(options->player, banned);
    });
    command.add_option("player", options->player, kPlayerHelp)->required();
    command.add_flag("--chat", options->chat_only, "Only from chat");
}

void AddRankingReset(CLI::App& app) {
    struct Options {
        std::string ranking;
        int minutes = 10;
    };
    const auto options = std::make_shared<Options>();
    auto& command =
        AddCommand(app, "reset-ranking", "Mail a ranking's rewards and empty it", [options](Operator& desk) {
            fmt::print("Sent {} rewards\n",
                       desk.ResetRanking(options->ranking, options->minutes * kTicksPerMinute));
        });
    command.add_option("ranking", options->ranking, "power, stage, level, account, brother or damage")
        ->required();
    // From none to a whole day, 1440 minutes; the callback turns them into ticks.
    command.add_option("--minutes", options->minutes, "How long it shows as being reset")
        ->check(CLI::Range(0, 24 * 60))
        ->capture_default_str();
}

// A command with one text after its name.
CLI::Option& AddTextCommand(CLI::App& app, const char* name, const char* help, const char* argument,
                            std::function<void(Operator&, const std::string&)> action) {
    const auto text = std::make_shared<std::string>();
    auto& command = AddCommand(app, name, help, [text, action](Operator& desk) { action(desk, *text); });
    // Returned so that the caller can add a check of its own, as maintenance does.
    return *command.add_option(argument, *text)->required();
}

void PrintReports(Operator& desk) {
    for (const auto& report : desk.ChatReports()) {
        // Escaped, because a player's text must not steer the operator's terminal.
        fmt::print("{}  {} reports {}: {:?}\n", FormatIsoTime(report.sent), report.reporter, report.reported,
                   report.message);
    }
}

}  // namespace

void AddOperatorCommands(CLI::App& app) {
    AddMail(app);
    AddCoupon(app);
    AddBan(app, "ban", "Ban a player", true);
    AddBan(app, "unban", "Lift a ban", false);
    AddCommand(app, "reports", "List the chat reports", PrintReports);
    // The check lets only on and off through, so whatever is not on can be taken as off.
    AddTextCommand(app, "maintenance", "Close or open the service", "state",
                   [](Operator& desk, const std::string& state) { desk.SetMaintenance(state == "on"); })
        .check(CLI::IsMember({"on", "off"}));
    AddTextCommand(app, "latest-version", "Set the version that games must have (\"\": any)", "version",
                   &Operator::SetLatestVersion);
    AddRankingReset(app);
    AddTextCommand(app, "backup", "Copy the database to a new file", "file", &Operator::BackUp);
}

}  // namespace ember::backend
