/*
 * Sends requests to a service through a rig and checks what it answers and what it has stored. The
 * first test takes a snapshot of the whole database as text after each write, sends the write's
 * number again and expects the same answer and an equal snapshot. The second puts one list of
 * texts into several request bodies and looks only at whether each is taken. Within a test all
 * requests go to one rig, so what earlier ones stored is there for later ones.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "backend/storage/database.h"
#include "backend/storage/schema.h"
#include "tests/backend/request_rig.h"

namespace ember::backend {
namespace {

// Every row of every table, as text: all that the service has stored.
std::string StoredState(const std::filesystem::path& folder) {
    // A connection of its own to the file that the service has open, so it sees what has been
    // committed and nothing that is still in a transaction.
    Database db(DatabaseFile(folder), Database::Mode::existing);
    std::vector<std::string> tables;
    // SQLite's own tables are left out. The order by name makes two snapshots of the same data
    // equal as strings.
    for (Query names = db.Select("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                 "'sqlite_%' ORDER BY name");
         names.Next();) {
        tables.push_back(names.Text(0));
    }
    std::string state;
    for (const std::string& table : tables) {
        std::vector<std::string> columns;
        for (Query names = db.Select("SELECT name FROM pragma_table_info(?)", table); names.Next();) {
            // quote() turns each value into an SQL literal. A NULL becomes the word NULL, where a
            // bare one would make the whole joined row NULL, and the text '1' stays distinct from
            // the number 1.
            columns.push_back(fmt::format("quote(\"{}\")", names.Text(0)));
        }
        // For a table t with columns a and b this gives SELECT quote("a") || ',' || quote("b")
        // FROM "t" ORDER BY 1. Each row is thus one text, and sorting by that text makes the
        // snapshot independent of the order in which SQLite finds the rows.
        const std::string sql =
            fmt::format("SELECT {} FROM \"{}\" ORDER BY 1", fmt::join(columns, " || ',' || "), table);
        state += table + ":\n";
        for (Query rows = db.Select(sql.c_str()); rows.Next();) state += rows.Text(0) + "\n";
    }
    return state;
}

TEST(Writes, ARepeatedSequenceChangesNothingAndGetsTheFirstAnswer) {
    RequestRig rig;
    // Two identities with different addresses, so that the repeat of federation/link carries
    // another token than the first request did.
    const std::string identity =
        nlohmann::json::parse(
            rig.Send(
                   "identity/token",
                   R"({"federation": "google", "address": "hero@example.org", "passphrase": "long enough"})")
                .body)
            .at("token");
    const std::string other_identity =
        nlohmann::json::parse(
            rig.Send("identity/token",
                     R"({"federation": "google", "address": "cat@example.org", "passphrase": "long enough"})")
                .body)
            .at("token");
    const std::string score =
        R"({"ranking": "6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f01", "table": "user_ranking",
            "inDate": "2030-01-01T00:00:00.002Z", "columns": {"power": {"N": "%"}, "extra": {"S": "1,2"}}})";
    // Fills the first % of a template: with(score, "12") holds {"N": "12"}. The template is taken
    // by value and stays as it was for the next use. A text without a % would make replace throw
    // std::out_of_range.
    const auto with = [](std::string text, const std::string& value) {
        return text.replace(text.find('%'), 1, value);
    };
    const std::string write =
        R"({"updates": [{"table": "user_ranking", "inDate": "2030-01-01T00:00:00.002Z",
            "owner_inDate": "2030-01-01T00:00:00.001Z", "columns": {"a": {"N": "%"}}}]})";

    // Each write, and the same number sent again, here with another body: a repeat is known by its number,
    // and whatever it carries, it changes nothing.
    const struct {
        // The entries run in this order against one service, and some need what came before:
        // chat/unblock lifts the block that chat/block has just made. Keep that in mind when
        // moving or adding one.
        const char* operation;
        std::string body;
        std::string again;
    } writes[] = {
        {"rows/write", with(write, "1"), with(write, "2")},
        {"rows/insert", R"({"table": "user_mail", "columns": {"shop": {"L": []}}})",
         R"({"table": "user_mail", "columns": {"shop": {"L": []}}})"},
        {"ranking/score", with(score, "12"), with(score, "99")},
        {"account/country", R"({"countryCode": "KR"})", R"({"countryCode": "JP"})"},
        {"account/push-token", R"({"token": "a"})", R"({"token": "b"})"},
        {"account/nickname", R"({"nickname": "Hero2"})", R"({"nickname": "Hero3"})"},
        {"federation/link", fmt::format(R"({{"federation": "google", "token": "{}"}})", identity),
         fmt::format(R"({{"federation": "google", "token": "{}"}})", other_identity)},
        {"mail/receive", R"({"inDate": "2030-01-01T00:00:00.003Z"})",
         R"({"inDate": "2030-01-01T00:00:00.003Z"})"},
        {"coupon/use", R"({"code": "WELCOME"})", R"({"code": "WELCOME"})"},
        {"chat/send", R"({"channel": "English 1", "message": "hi"})",
         R"({"channel": "English 1", "message": "hello"})"},
        {"chat/block", R"({"nickname": "Other"})", R"({"nickname": "Other"})"},
        {"chat/unblock", R"({"nickname": "Other"})", R"({"nickname": "Other"})"},
        {"chat/report", R"({"nickname": "Other", "message": "x", "reason": "."})",
         R"({"nickname": "Other", "message": "y", "reason": "!"})"},
    };
    for (const auto& [operation, body, again] : writes) {
        SCOPED_TRACE(operation);
        const auto first = rig.Send(operation, body);
        // An assertion that ends the test, since a refused first write would leave the repeat
        // nothing to be compared with, and later entries may build on this one.
        ASSERT_LT(first.status, 300) << first.body;
        // Taken after the first request and before the repeat, so that any difference below comes
        // from the repeat alone. The answers are not enough, as a repeat could answer alike and
        // still store something.
        const std::string stored = StoredState(rig.folder());
        const auto repeat = rig.Repeat(operation, again);
        EXPECT_EQ(repeat.status, first.status);
        EXPECT_EQ(repeat.body, first.body);
        EXPECT_EQ(StoredState(rig.folder()), stored);
    }
}

TEST(Writes, APlayersTextIsOneLineOfVisibleCharactersWhereverItIsStored) {
    const struct {
        // A hex escape takes in every hex digit that follows it. The byte order mark's literal is
        // therefore split in two, or the b of "byte" would become part of the escape.
        const char* text;
        // Whether the answer's status is to be below 300. The emoji joined into a family are taken
        // although the joiner between them is invisible, so a rule that refused every invisible
        // character would fail here.
        bool is_taken;
    } texts[] = {
        {"hi there", true},
        {"용사 <3 & <b>x</b>", true},
        {"\x1b[31mred", false},
        {"bell\a", false},
        {"two\nlines", false},
        {"tab\there", false},
        {"del\x7f", false},
        {"\xc2\x85next line", false},
        {"\xe2\x80\xa8line separator", false},
        {"\xe2\x80\xaeright to left", false},
        {"\xe2\x81\xa6isolated\xe2\x81\xa9", false},
        {"zero\xe2\x80\x8bwidth", false},
        {"family \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", true},
        {"word\xe2\x81\xa0joiner", false},
        {"\xef\xbb\xbf"
         "byte order mark",
         false},
    };
    // Each place that stores a player's text, as a body with that text in it.
    const struct {
        const char* operation;
        // The % stands without quotes around it, because the JSON text put in its place brings its
        // own.
        const char* body;
    } places[] = {
        {"chat/send", R"({"channel": "English 1", "message": %})"},
        {"chat/report", R"({"nickname": "Other", "message": %, "reason": "."})"},
        {"chat/report", R"({"nickname": "Other", "message": "x", "reason": %})"},
        {"ranking/score", R"({"ranking": "6f1d2a40-93be-4c57-a1e8-0b7c5d3e9f01", "table": "user_ranking",
            "inDate": "2030-01-01T00:00:00.002Z", "columns": {"power": {"N": "12"}, "extra": {"S": %}}})"},
    };
    RequestRig rig;
    rig.Send("rows/insert", R"({"table": "user_mail", "columns": {"shop": {"L": []}}})");
    for (const auto& [operation, body] : places) {
        for (const auto& [text, is_taken] : texts) {
            // Written as JSON, a line break or an escape character shows as an escape in a
            // failure's message and does not disturb the terminal.
            SCOPED_TRACE(fmt::format("{} {}", operation, nlohmann::json(text).dump()));
            std::string request = body;
            // dump() escapes the control characters that JSON forbids in a string: a line break
            // goes out as \n. The body stays valid JSON, so a refusal is about the text and not
            // about a malformed request.
            request.replace(request.find('%'), 1, nlohmann::json(text).dump());
            EXPECT_EQ(rig.Send(operation, request).status < 300, is_taken);
        }
    }
}

}  // namespace
}  // namespace ember::backend
