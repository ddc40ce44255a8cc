#include <gmock/gmock.h>
#include <sqlite3.h>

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
