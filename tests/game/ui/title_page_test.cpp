#include "game/ui/title/title_page.h"

#include <gtest/gtest.h>

#include <regex>

#include "base/files.h"
#include "base/log.h"
#include "tests/game/support/test_app.h"
#include "tests/support/temporary_folder.h"

namespace ember {
namespace {

const std::filesystem::path kTitle = "templates/startup/title.xml";

// Links every file below `from` into `to`, but for `kept_out`, which is left for the test to write.
void LinkContent(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& kept_out) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path name = entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            std::filesystem::create_directories(to / name);
        } else if (name != kept_out) {
            std::filesystem::create_symlink(entry.path(), to / name);
        }
    }
}

// The shipped content, but for a title whose hero has none of its idle clips. The title opens as the game
// starts, and each of its draws is counted by the frame.
class TitleWithoutIdleClips : public AppTest {
protected:
    TitleWithoutIdleClips() {
        LinkContent(BuiltContentFolder(), folder.path(), kTitle);
        const std::string shipped = ReadFile(BuiltContentFolder() / kTitle).value_or("");
        const std::regex idle_clip(R"(<clip name="idle_\d"[\s\S]*?</clip>)");
        EXPECT_EQ(std::distance(std::sregex_iterator(shipped.begin(), shipped.end(), idle_clip),
                                std::sregex_iterator()),
                  3);
        WriteFile(folder.path() / kTitle, std::regex_replace(shipped, idle_clip, ""));
        content_folder = folder.path();

        previous_sink_ = SetLogSink([this](LogLevel level, std::string_view line) {
            if (line.find("hero has no clip idle_") == std::string_view::npos) {
                if (level >= LogLevel::info) previous_sink_(level, line);
                return;
            }
            if (now() != frame_) {
                frame_ = now();
                ++frames_with_a_draw;
            } else {
                // Another draw in the same frame would be followed by more for ever.
                throw std::runtime_error("the hero drew twice in one frame");
            }
        });
        SetLogLevel(LogLevel::debug);
        Launch();
    }

    ~TitleWithoutIdleClips() override {
        SetLogLevel(LogLevel::info);
        SetLogSink(std::move(previous_sink_));
    }

    TemporaryFolder folder;
    int frames_with_a_draw = 0;

private:
    LogSink previous_sink_;
    Ticks frame_ = -1;
};

TEST_F(TitleWithoutIdleClips, TheHeroDrawsOnceAFrameAndTheTitleRunsOn) {
    // The title that the start-up showed drew in this frame before it was closed.
    Step();
    const Ref<TitlePage> title = TitlePage::Show();
    frames_with_a_draw = 0;
    Wait(2);
    EXPECT_TRUE(title);
    EXPECT_GE(frames_with_a_draw, 115) << "it keeps trying";
}

}  // namespace
}  // namespace ember
