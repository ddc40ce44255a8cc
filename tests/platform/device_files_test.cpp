/*
 * Tests the platform's preferences, secrets, settings, picture downloads, links and locale names
 * against real files, a loopback socket and launched scripts. The file tests share a fixture with
 * a temporary folder, and they often open the same path again with a new object to see what really
 * reached the disk. Downloads and link failures are reported through callbacks that run during
 * Poll, so those tests keep polling until an answer comes or a set time has passed.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/files.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/pictures.h"
#include "platform/preferences.h"
#include "platform/secret_file.h"
#include "platform/settings.h"
#include "tests/support/temporary_folder.h"

namespace ember::platform {
namespace {

namespace fs = std::filesystem;

class DeviceFiles : public testing::Test {
protected:
    // Must stay declared before the path below, which is built from it; members are initialized in
    // the order of declaration.
    TemporaryFolder folder;
    const fs::path file = folder.path() / "file";
};

TEST_F(DeviceFiles, PreferencesKeepWhatWasFlushedAndNothingElse) {
    Preferences preferences(file);
    preferences.SetString("currentUser", "<user a=\"한\">\n</user>");
    preferences.SetInt("Language", 23);
    preferences.SetInt("gone", 1);
    preferences.Delete("gone");
    ASSERT_TRUE(preferences.Flush());
    // Set after the flush and never written, so the reopened file still gives 23.
    preferences.SetInt("Language", 10);

    const Preferences reopened(file);
    EXPECT_EQ(reopened.GetString("currentUser"), "<user a=\"한\">\n</user>");
    EXPECT_EQ(reopened.GetInt("Language"), 23);
    // The key exists but holds a string, so reading it as a number gives the fallback.
    EXPECT_EQ(reopened.GetInt("currentUser", -1), -1);
    EXPECT_FALSE(reopened.Has("gone"));
}

TEST_F(DeviceFiles, DamagedPreferencesStartEmptyAndAreKeptAside) {
    // The damage ranges from an empty file and cut-off JSON to an array in place of an object and
    // bytes that are not UTF-8. Even the well-formed {"a": 1} is refused as a whole.
    for (const std::string damage : {"", "{\"a\": \"b", "[1]", "{\"a\": 1}", "\xff\xfe"}) {
        WriteFile(file, damage);
        Preferences preferences(file);
        EXPECT_TRUE(preferences.values().empty());
        // The bytes are set aside unchanged, and each round replaces the copy left by the round
        // before.
        EXPECT_EQ(ReadFile(folder.path() / "file.damaged"), damage);
        preferences.SetInt("a", 1);
        preferences.Flush();
        EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    }
}

TEST_F(DeviceFiles, AFailedFlushIsReportedAndRepeated) {
    // A plain file stands where the preferences need a folder, so the first flush cannot succeed.
    // Once it is removed, the same object must still hold the value and write it.
    WriteFile(file, "in the way of the folder");
    Preferences preferences(file / "preferences");
    preferences.SetInt("a", 1);
    EXPECT_FALSE(preferences.Flush());
    fs::remove(file);
    EXPECT_TRUE(preferences.Flush());
    EXPECT_EQ(Preferences(file / "preferences").GetInt("a"), 1);
}

TEST_F(DeviceFiles, ASecretIsMadeOnceAndOnlyItsOwnerCanReadIt) {
    const std::string secret = LastingSecret(file);
    EXPECT_EQ(LastingSecret(file), secret);
    EXPECT_NE(LastingSecret(folder.path() / "other"), secret);
    // The secret is kept twice, and both files must be readable and writable by their owner alone.
    for (const char* name : {"file", "file.copy"}) {
        EXPECT_EQ(fs::status(folder.path() / name).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(DeviceFiles, ASecretOutlivesAnyDamageToOneOfItsFiles) {
    const std::string secret = LastingSecret(file);
    const fs::path twin = folder.path() / "file.copy";
    std::string one_digit_off = ReadFile(file).value();
    // Swaps one character for a different one whatever it was, so the file keeps its length and
    // only its content tells of the damage.
    one_digit_off[9] = one_digit_off[9] == '0' ? '1' : '0';

    for (const std::string& damage : {std::string(), secret.substr(0, 3), one_digit_off}) {
        // One file is damaged at a time. The call after damaging the first must also repair it,
        // because the next round damages the twin and leaves the first as the only source.
        for (const fs::path& damaged : {file, twin}) {
            WriteFile(damaged, damage);
            EXPECT_EQ(LastingSecret(file), secret);
        }
    }
    fs::remove(file);
    EXPECT_EQ(LastingSecret(file), secret);

    // With both copies spoiled nothing can be recovered: a new secret is made and the damaged file
    // is kept aside.
    for (const fs::path& damaged : {file, twin}) WriteFile(damaged, "both");
    EXPECT_NE(LastingSecret(file), secret);
    EXPECT_EQ(ReadFile(folder.path() / "file.damaged"), "both");
}

TEST_F(DeviceFiles, TheEnvironmentOverridesTheSettingsFile) {
    WriteFile(file, R"({"some_key": "file", "other_key": "file"})");
    // The variable's name is the key in capitals behind a prefix. Only some_key has one, so
    // other_key still comes from the file.
    setenv("EMBERSTRIDE_SOME_KEY", "environment", 1);
    const Settings settings(file);
    EXPECT_EQ(settings.Get("some_key"), "environment");
    EXPECT_EQ(settings.Get("other_key"), "file");
    EXPECT_EQ(settings.Get("third_key", "default"), "default");
    unsetenv("EMBERSTRIDE_SOME_KEY");
}

TEST_F(DeviceFiles, APictureAddressCannotReadALocalFile) {
    WriteFile(file, "private");
    PictureDownloads downloads;
    bool answered = false;
    // A refused address must still call back, with an empty picture, or the loop below would never
    // end.
    downloads.Download("file://" + file.string(), [&](PictureDownloads::Picture picture) {
        EXPECT_FALSE(picture);
        answered = true;
    });
    while (!answered) downloads.Poll();
}

// Downloads from a server that gives this answer to its one request.
PictureDownloads::Picture DownloadFromServer(const std::string& answer) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one, and getsockname then reads it
    // back for the address. Listening starts before the thread does, so a connection made before
    // accept runs simply waits.
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // The thread uses the locals above by reference. As a jthread it is joined when the function
    // returns, before they go away.
    const std::jthread server([&] {
        const int connection = accept(listener, nullptr, nullptr);
        char request[1024];
        recv(connection, request, sizeof request, 0);
        // The client may hang up before a large answer is through; MSG_NOSIGNAL keeps that from
        // ending the process with SIGPIPE.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
        close(listener);
    });

    // Keeps a proxy set in the environment from taking the loopback request.
    setenv("no_proxy", "127.0.0.1", 1);
    PictureDownloads downloads;
    // The outer optional tells "no answer yet" from an answer without a picture.
    std::optional<PictureDownloads::Picture> result;
    downloads.Download("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
                       [&](PictureDownloads::Picture picture) { result.emplace(std::move(picture)); });
    while (!result) downloads.Poll();
    return *result;
}

TEST(Pictures, OnlyASuccessfulAnswerOfAReasonableSizeIsAPicture) {
    EXPECT_EQ(DownloadFromServer("HTTP/1.0 200 OK\r\n\r\npicture"), "picture");
    EXPECT_FALSE(DownloadFromServer("HTTP/1.0 404 Not Found\r\n\r\nsorry"));
    // The status is a success, but 9 << 20 is 9 MiB of body, which is over the limit.
    EXPECT_FALSE(DownloadFromServer("HTTP/1.0 200 OK\r\n\r\n" + std::string(9 << 20, 'x')));
}

TEST(Links, OnlyWebAndMailLinksOpen) {
    std::vector<std::string> opened;
    Links links([&](const std::string& url) {
        opened.push_back(url);
        return Answered(true);
    });
    std::vector<std::string> failed;
    const std::vector<std::string> good = {"https://example.com/?a=$(b);c", "HTTP://example.com",
                                           "mailto:a@example.com?body=" + EscapeForLink("a b\n&é")};
    const std::vector<std::string> bad = {"", "file:///etc/passwd", "--help", " https://a", "https://a\nb"};
    // A failure is only noted by Open; its callback waits for Poll, which is why the list is still
    // empty after both loops.
    for (const std::string& url : good) links.Open(url, [&failed, url] { failed.push_back(url); });
    for (const std::string& url : bad) links.Open(url, [&failed, url] { failed.push_back(url); });
    EXPECT_TRUE(failed.empty()) << "only a poll tells";
    links.Poll();
    // The launcher got the good links unchanged, shell characters included, and none of the bad
    // ones.
    EXPECT_EQ(opened, good);
    EXPECT_EQ(failed, bad);
    // Escaping works on UTF-8 bytes, so é becomes the two codes %C3%A9.
    EXPECT_EQ(good.back(), "mailto:a@example.com?body=a%20b%0A%26%C3%A9");
}

// The desktop's opener gives up with a status of its own when no browser is there, and may also run as long
// as the browser that it started.
TEST(Links, TheDesktopOpenerTellsOfAFailureOnlyWhenItGivesUp) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ember_links_test";
    std::filesystem::create_directories(folder);
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    // The search path now holds this folder alone, so no real opener can be found. The scripts
    // therefore name /bin/sh and /bin/sleep in full.
    setenv("PATH", folder.c_str(), 1);
    const auto opener = [&](const std::string& script) {
        // The temporary stream closes at the end of the statement, so the script is complete
        // before it is made executable and run.
        std::ofstream(folder / "xdg-open") << "#!/bin/sh\n" << script << "\n";
        std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    };
    const auto failures = [](const std::string& url, double seconds) {
        int count = 0;
        Links links(LaunchOnDesktop);
        links.Open(url, [&count] { ++count; });
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Polls for the whole time instead of stopping at the first failure, so one reported twice
        // would be counted as 2.
        while (std::chrono::steady_clock::now() < until) {
            links.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return count;
    };
    opener("exit 3");
    EXPECT_EQ(failures("https://example.com", 1), 1);
    opener("exit 0");
    EXPECT_EQ(failures("https://example.com", 1), 0);
    // The opener outlasts the half second of polling, and one that is still running is no failure.
    opener("exec /bin/sleep 5");
    EXPECT_EQ(failures("https://example.com", 0.5), 0);
    std::filesystem::remove(folder / "xdg-open");
    EXPECT_EQ(failures("https://example.com", 0.2), 1) << "no opener at all";
    setenv("PATH", path.c_str(), 1);
    std::filesystem::remove_all(folder);
}

TEST(Device, NamesTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("ko_KR.UTF-8"), "Korean");
    EXPECT_EQ(LanguageOfLocale("zh_HK"), "ChineseTraditional");
    EXPECT_EQ(LanguageOfLocale("zh_CN.UTF-8"), "ChineseSimplified");
    // The code kok starts with ko but is another language, so the whole code must match.
    EXPECT_EQ(LanguageOfLocale("kok_IN"), "Unknown");
    for (const char* plain : {"", "C", "C.UTF-8", "POSIX"}) EXPECT_EQ(LanguageOfLocale(plain), "English");
}

}  // namespace
}  // namespace ember::platform
