#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "backend/storage/schema.h"
#include "tests/backend/request_rig.h"

namespace ember::backend {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// While this lives, SQLite's writes fail as they do on a full disk.
class FullDisk {
public:
    FullDisk() { Replace(reinterpret_cast<sqlite3_syscall_ptr>(FailToWrite)); }
    ~FullDisk() { Replace(nullptr); }

private:
    static ssize_t FailToWrite(int, const void*, size_t, off_t) {
        errno = ENOSPC;
        return -1;
    }

    static void Replace(sqlite3_syscall_ptr call) {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        for (const char* name : {"pwrite", "pwrite64"}) {
            if (system->xGetSystemCall(system, name)) system->xSetSystemCall(system, name, call);
        }
    }
};

TEST(Storage, AFullDiskFailsWritesButNotReadsAndThenRecovers) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path()});
    const protocol::Request sign_up{.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})"};
    {
        const FullDisk full;
        const auto replies = service.HandleAll(std::vector{sign_up, {.operation = "status", .body = "{}"}});
        EXPECT_EQ(replies.at(0).status, 507);
        EXPECT_EQ(replies.at(1).status, 200);
    }
    EXPECT_EQ(service.Handle(sign_up).status, 201);
}

// A query that lasts beyond the statement that made it keeps its own copy of the texts it was given, which
// are gone by the time it runs; the look-ups that run at once borrow them.
TEST(Storage, AQueryKeepsTheTextsThatItOutlives) {
    const TemporaryFolder folder;
    Database db(folder.path() / "texts.db", Database::Mode::create);
    const std::string long_text(100, 'a');
    Query query = db.Select("SELECT ? || ?", std::string(long_text), std::string("b"));
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Text(0), long_text + "b");
    EXPECT_EQ(db.Text("SELECT ?2 || ?1", std::string("c"), std::string(long_text)), long_text + "c");
}

// A checkpoint beside the writer folds in what no reader still needs, and tells how much it folded in, so
// that the checkpoints' thread can fold in again what is left and leave the writer little.
TEST(Storage, ACheckpointTellsHowMuchOfTheLogItFoldedIn) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "log.db";
    Database writer(file, Database::Mode::create);
    writer.RunScript("PRAGMA journal_mode = WAL; CREATE TABLE t (v)");
    std::atomic<int> log_pages = 0;
    writer.LeaveCheckpoints(log_pages);
    Database reader(file, Database::Mode::existing);
    Database checkpoints(file, Database::Mode::existing);
    // A connection knows that the database keeps a log once it has read it.
    checkpoints.RunScript("SELECT count(*) FROM t");
    const auto write = [&] { writer.Run("INSERT INTO t VALUES (?)", std::string(3000, 'x')); };
    write();
    {
        const Transaction reading(reader, Transaction::Kind::read);
        ASSERT_EQ(reader.Int("SELECT count(*) FROM t"), 1);
        for (int i = 0; i < 20; ++i) write();
        EXPECT_LE(checkpoints.Checkpoint(), log_pages - 20);
    }
    EXPECT_GT(log_pages, 20);
    EXPECT_EQ(checkpoints.Checkpoint(), log_pages);
}

// A server's service, as it leaves the log to the checkpoints, with one player who writes one row of seven
// columns of 4,000 letters: some 30 KB of the log a write, of which a checkpoint is due at 4 MB.
class LongWrites : public testing::Test {
protected:
    LongWrites() {
        service.LeaveCheckpoints();
        const auto session = nlohmann::json::parse(
            service.Handle({.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})"}).body);
        token = session.at("token");
        owner_in_date = session.at("owner_inDate");
        in_date =
            nlohmann::json::parse(
                Ask("rows/insert", {{"table", "user_quest"}, {"columns", nlohmann::json::object()}}).body)
                .at("inDate");
    }

    protocol::Reply Ask(const char* operation, const nlohmann::json& body) {
        return service.Handle({operation, token, ++sequence, body.dump()});
    }

    // The status of a write whose column `c` is filled with `fill(c)`.
    int Write(const std::function<char(int)>& fill) {
        nlohmann::json columns;
        for (int c = 0; c < 7; ++c) columns[fmt::format("c{}", c)] = {{"S", std::string(4000, fill(c))}};
        const nlohmann::json update = {{"table", "user_quest"},
                                       {"inDate", in_date},
                                       {"owner_inDate", owner_in_date},
                                       {"columns", columns}};
        return Ask("rows/write", {{"updates", {update}}}).status;
    }

    const TemporaryFolder folder;
    Service service{{.folder = folder.path(), .long_log_bytes = 4 << 20}};
    std::string token;
    std::string owner_in_date;
    std::string in_date;
    std::int64_t sequence = 0;
};

// A server folds the log into the database on a thread of its own, and the writer never does.
TEST_F(LongWrites, TheLogIsFoldedInBesideTheWriterAndStartsOver) {
    // The log holds the same columns again and again.
    const auto write = [this](char fill) { return Write([fill](int) { return fill; }); };
    int writes = 0;
    for (; writes < 400 && !service.IsLogLong(); ++writes) ASSERT_EQ(write(writes % 2 ? 'x' : 'y'), 204);
    EXPECT_TRUE(service.IsLogLong()) << writes << " writes";
    {
        // While the writes go on, as in a server.
        const std::jthread beside([&] { service.Checkpoint(); });
        for (int i = 0; i < 5; ++i) EXPECT_EQ(write(i % 2 ? 'x' : 'y'), 204);
    }
    EXPECT_EQ(write('z'), 204);
    EXPECT_FALSE(service.IsLogLong());
    const auto row = nlohmann::json::parse(Ask("rows/get", {{"table", "user_quest"}}).body);
    EXPECT_EQ(row.at("rows").at(0).at("c6").at("S"), std::string(4000, 'z'));
}

// As on a server under load: reads always running on the reading connections, the checkpoints on a thread of
// their own, and the writer committing saves one after another. The log must start over and not grow.
TEST_F(LongWrites, TheLogStaysShortBesideReadsThatNeverPause) {
    std::atomic<int> rounds = 0;
    // Each stops once it goes, also when the test fails early.
    std::vector<std::jthread> beside;
    // More readers than reading connections, as on a server, so that one always waits for the next.
    for (int i = 0; i < 4; ++i) {
        beside.emplace_back([&](const std::stop_token& stop) {
            // A round of reads, as a server gathers them under load, is one moment of the database for all of
            // them: here checks of the token, a top list's part in the database.
            const std::vector<protocol::Request> round(
                500, {.operation = "session/check", .token = token, .body = "{}"});
            while (!stop.stop_requested()) {
                EXPECT_EQ(service.HandleReads(round).back().status, 204);
                ++rounds;
            }
        });
    }
    beside.emplace_back([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (service.IsLogLong()) {
                service.Checkpoint();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    });
    const std::filesystem::path log = DatabaseFile(folder.path()).string() + "-wal";
    std::uintmax_t longest = 0;
    // A checkpoint is due every 130 writes or so.
    for (int i = 0; i < 450; ++i) {
        ASSERT_EQ(Write([i](int c) { return static_cast<char>('a' + (i + c) % 26); }), 204);
        longest = std::max(longest, std::filesystem::file_size(log));
    }
    beside.clear();
    EXPECT_GT(rounds, 10);
    // A checkpoint is due at 4 MB of log, and the log starts over soon after; it would otherwise
    // grow to 450 writes of some 30 KB, some 14 MB.
    EXPECT_LT(longest, 10u << 20) << longest << " bytes";
}

// A new database has small pages, and one made before keeps its own; a checkpoint falls due at the same
// length of log in both, not at the same count of pages.
TEST(Storage, ACheckpointIsDueAtTheSameLengthOfLogWhateverThePages) {
    for (const int page_bytes : {1024, 4096}) {
        SCOPED_TRACE(page_bytes);
        const TemporaryFolder folder;
        const std::filesystem::path file = DatabaseFile(folder.path());
        {
            const Service made({.folder = folder.path()});
        }
        if (page_bytes != 1024) {
            Database db(file, Database::Mode::existing);
            db.RunScript(fmt::format("PRAGMA journal_mode = DELETE; PRAGMA page_size = {}; VACUUM; "
                                     "PRAGMA journal_mode = WAL;",
                                     page_bytes)
                             .c_str());
        }
        EXPECT_EQ(Database(file, Database::Mode::existing).Int("PRAGMA page_size"), page_bytes);

        Service service({.folder = folder.path(), .long_log_bytes = 1 << 20});
        service.LeaveCheckpoints();
        const auto session = nlohmann::json::parse(
            service.Handle({.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})"}).body);
        std::int64_t sequence = 0;
        const auto ask = [&](const char* operation, const nlohmann::json& body) {
            return service.Handle({operation, session.at("token"), ++sequence, body.dump()});
        };
        const auto in_date =
            nlohmann::json::parse(
                ask("rows/insert", {{"table", "user_quest"}, {"columns", nlohmann::json::object()}}).body)
                .at("inDate");
        // Each write some 8 KB.
        int writes = 0;
        for (; writes < 1000 && !service.IsLogLong(); ++writes) {
            const nlohmann::json update = {{"table", "user_quest"},
                                           {"inDate", in_date},
                                           {"owner_inDate", session.at("owner_inDate")},
                                           {"columns",
                                            {{"c0", {{"S", std::string(4000, 'a' + writes % 2)}}},
                                             {"c1", {{"S", std::string(4000, 'c' + writes % 2)}}}}}};
            ASSERT_EQ(ask("rows/write", {{"updates", {update}}}).status, 204);
        }
        const auto log = std::filesystem::file_size(file.string() + "-wal");
        EXPECT_GE(log, 1u << 20) << writes << " writes";
        EXPECT_LT(log, (1u << 20) + (64u << 10)) << writes << " writes";
    }
}

// A batch that cannot be committed is run again request by request; each must count once, as the first time.
TEST(Storage, AFailedCommitTakesBackWhatTheServiceRemembered) {
    const TemporaryFolder folder;
    Service service({.folder = folder.path(), .clock = [] { return ToTicks({.year = 2030}); }});
    const auto guest = [](const char* operation, const char* password) {
        return protocol::Request{.operation = operation,
                                 .body = nlohmann::json{{"id", "ann"}, {"password", password}}.dump()};
    };
    EXPECT_EQ(service.Handle(guest("guest/sign-up", "right")).status, 201);
    const protocol::Request sign_up{.operation = "guest/sign-up",
                                    .body = R"({"id": "bob", "password": "b"})"};
    {
        const FullDisk full;
        // Five wrong guesses are allowed; three, each counted twice, would be six.
        for (int i = 0; i < 3; ++i) {
            const auto replies = service.HandleAll(std::vector{guest("guest/login", "wrong"), sign_up});
            EXPECT_EQ(replies.at(0).status, 400);
            EXPECT_EQ(replies.at(1).status, 507);
        }
    }
    const auto login = service.Handle(guest("guest/login", "right"));
    ASSERT_EQ(login.status, 200);
    const protocol::Request save{.operation = "rows/write",
                                 .token = nlohmann::json::parse(login.body).at("token"),
                                 .sequence = 1,
                                 .body = R"({"updates": []})"};

    Operator(folder.path()).SetMaintenance(true);
    {
        const FullDisk full;
        EXPECT_EQ(service.Handle(save).status, 507);
    }
    // The save that was not stored did not tell the game of the maintenance, so this one does.
    const auto news = service.Handle(save);
    EXPECT_EQ(news.status, 401);
    EXPECT_THAT(news.body, HasSubstr("serverStatus"));
}

TEST(Storage, AnUnfitDatabaseIsReportedAndLeftAlone) {
    const struct {
        const char* report;
        void (*spoil)(std::string&);
    } cases[] = {
        {"damaged", [](std::string& bytes) { bytes.clear(); }},
        {"damaged", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"damaged", [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); }},
        {"damaged", [](std::string& bytes) { bytes.replace(5 * 4096, 4096, 4096, 'x'); }},
        // The last byte of the header's schema version.
        {"newer", [](std::string& bytes) { bytes[63] = 99; }},
    };
    for (const auto& [report, spoil] : cases) {
        const TemporaryFolder folder;
        const auto open = [&] { Service({.folder = folder.path()}); };
        open();
        std::string bytes = *ReadFile(DatabaseFile(folder.path()));
        spoil(bytes);
        WriteFile(DatabaseFile(folder.path()), bytes);

        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr(report)));
        EXPECT_TRUE(ReadFile(DatabaseFile(folder.path())) == bytes);
    }
}

TEST(Storage, ADatabaseOfTheFirstSchemaKeepsItsRowsAndSessions) {
    const TemporaryFolder folder;
    const std::string row = R"({"list":[1,"x"],"n":0.5,"text":"한글"})";
    std::string token;
    {
        Service service({.folder = folder.path()});
        const auto session = service.Handle(
            {.operation = "guest/sign-up", .body = R"({"id": "a", "password": "a"})", .peer = "10.0.0.1"});
        token = nlohmann::json::parse(session.body).at("token");
        service.Handle({"account/nickname", token, 1, R"({"nickname": "Ann"})"});
        Operator(folder.path()).SetColumn("Ann", "user_zodo", "list", R"([1, "x"])");
        Operator(folder.path()).SetColumn("Ann", "user_zodo", "n", "0.5");
        Operator(folder.path()).SetColumn("Ann", "user_zodo", "text", R"("한글")");
    }
    {
        // As the first schema kept them: a row as one object, and nothing of sessions' ends, redemptions or
        // withdrawn accounts' coupons.
        Database db(DatabaseFile(folder.path()), Database::Mode::existing);
        db.RunScript(
            "ALTER TABLE player_rows ADD COLUMN columns TEXT NOT NULL DEFAULT '{}';"
            "UPDATE player_rows SET columns = (SELECT json_group_object(column_name, json(value)) FROM "
            "player_columns c WHERE c.account = player_rows.account AND c.name = player_rows.name);"
            "DROP TABLE player_columns; ALTER TABLE player_rows DROP COLUMN bytes;"
            "ALTER TABLE sessions DROP COLUMN refresh_expires; ALTER TABLE sessions DROP COLUMN last_status;"
            "ALTER TABLE sessions DROP COLUMN last_answer; ALTER TABLE open_grants DROP COLUMN "
            "redeemed_in;"
            "ALTER TABLE receipts DROP COLUMN redeemed_in; DROP TABLE coupon_claims; PRAGMA user_version = "
            "1;");
    }
    EXPECT_EQ(Operator(folder.path()).ReadRow("Ann", "user_zodo"), row);
    Service service({.folder = folder.path()});
    const auto stored =
        nlohmann::json::parse(service.Handle({"rows/get", token, 0, R"({"table": "user_zodo"})"}).body)
            .at("rows")
            .at(0);
    const nlohmann::json update = {{"table", "user_zodo"},
                                   {"inDate", stored["inDate"]["S"]},
                                   {"owner_inDate", stored["owner_inDate"]["S"]},
                                   {"columns", {{"text", {{"S", "short"}}}}}};
    const std::string write = nlohmann::json{{"updates", nlohmann::json::array({update})}}.dump();
    // The write before the upgrade kept no answer: a repeat of it changes nothing all the same.
    EXPECT_EQ(service.Handle({"account/nickname", token, 1, R"({"nickname": "Bob"})"}).status, 204);
    EXPECT_EQ(service.Handle({"rows/write", token, 2, write}).status, 204);
    EXPECT_EQ(service.Handle({"rows/write", token, 2, write}).status, 204);
    EXPECT_EQ(Operator(folder.path()).ReadRow("Ann", "user_zodo"),
              R"({"list":[1,"x"],"n":0.5,"text":"short"})");
}

TEST(Storage, ASecondServiceOnAFolderIsRefusedUntilTheFirstEnds) {
    const TemporaryFolder folder;
    const auto open = [&] { Service({.folder = folder.path()}); };
    {
        const Service first({.folder = folder.path()});
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
    }
    EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace ember::backend
