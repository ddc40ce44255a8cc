/*
 * Tests the videos and their tabs: the stored watched and rewarded flags, the order within a tab,
 * the reward claim and the thumbnails. Videos writes flags straight into the service's
 * user_youtube row, which has to happen before Load starts the game's own reading of them.
 * Thumbnails replaces the platform's picture source with one that blocks until the test answers,
 * so a test chooses when and in what order the downloads end. The downloads wait on promises
 * shared with the test, which are kept under a mutex.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer.h"
#include "engine/render/pixels/pixmap.h"
#include "engine/render/sprite_library.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/display_reward_page.h"
#include "game/server/current_user.h"
#include "game/shop/videos/thumbnails.h"
#include "game/shop/videos/youtube_page.h"
#include "platform/platform.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using testing::ElementsAre;

class Videos : public PlayerTest {
protected:
    // Returns once the inventory has entries, so flags set with SetStored have to be stored before
    // this.
    void Load() {
        Start(LoadVideos());
        ASSERT_TRUE(WaitUntil([] { return !CurrentUser::main().youtube_inventory.empty(); }));
    }
    static void Start(Routine routine) { UIAssistant::main().Start(std::move(routine)); }
    static const YoutubeItem& Video(int id) { return *CurrentUser::main().youtube_inventory.Find(id); }
    static std::vector<int> Ids(YoutubeCategory category) {
        std::vector<int> ids;
        for (const YoutubeItem* video : VideosOf(category)) ids.push_back(video->id);
        return ids;
    }
    nlohmann::json Stored(const char* table) {
        backend::Operator service = Operator();
        return nlohmann::json::parse(service.ReadRow(service.LastPlayer(), table));
    }
    // The value is JSON text, so a stored string brings its own quotes, as the raw literals in the
    // tests do.
    void SetStored(const char* column, const char* json) {
        Operator().SetColumn(Operator().LastPlayer(), "user_youtube", column, json);
    }
};

TEST_F(Videos, TheStoredFlagsAreReadAndAVideoThatHasLeftTheTableIsPassedOver) {
    SetStored("y_1", R"("1,0")");
    SetStored("y_2", R"("1,1")");
    SetStored("y_3", R"("0,1")");
    SetStored("y_99", R"("1,1")");
    Load();
    EXPECT_EQ(CurrentUser::main().youtube_inventory.size(), ChartAssistant::main().youtube.size());
    EXPECT_TRUE(Video(1).watched() && !Video(1).rewarded());
    EXPECT_TRUE(Video(2).watched() && Video(2).rewarded());
    // The two flags are read apart: 0,1 is rewarded though not watched.
    EXPECT_TRUE(!Video(3).watched() && Video(3).rewarded());
    EXPECT_TRUE(!Video(4).watched() && !Video(4).rewarded());
    EXPECT_EQ(CurrentUser::main().youtube_inventory.Find(99), nullptr);
}

TEST_F(Videos, ATabListsItsVideosByOrderKeepingTheTablesOrderForEqualOnes) {
    EditRows(ChartAssistant::main().youtube, [](YoutubeDesign& video) {
        video.menu = 1;
        // Video 4 gets order 0 and the others order 1, so 4 leads, and the tie of 1, 2, 3 and 5
        // shows whether their table order is kept.
        video.order = video.id == 4 ? 0 : 1;
        return true;
    });
    Load();
    EXPECT_THAT(Ids(YoutubeCategory::recent), ElementsAre(4, 1, 2, 3, 5));
    EXPECT_TRUE(Ids(YoutubeCategory::gallery).empty());
}

TEST_F(Videos, AWatchedVideoPaysOnceAndTheFlagIsStoredWithTheGems) {
    Load();
    const double gems = CurrentUser::main()[ItemID::cash];
    EXPECT_FALSE(ClaimVideoReward(1));

    // One request is lost, so the flag and the gems are stored only if the game sends them again;
    // the Skip below leaves time for that.
    line().Inject(Fault::drop_request, 0, 1);
    WatchVideo(1);
    EXPECT_TRUE(ClaimVideoReward(1));
    EXPECT_FALSE(ClaimVideoReward(1));
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], gems + Video(1).design().reward_cash);
    EXPECT_NE(Opened<DisplayRewardPage>(), nullptr);

    Skip(30);
    // Both rows are read back: a flag without the gems would lose the reward, and gems without the
    // flag would let it be paid twice.
    EXPECT_EQ(Stored("user_youtube").value("y_1", ""), "1,1");
    EXPECT_EQ(Stored("user_inventory").value("i_1", 0.0), gems + Video(1).design().reward_cash);
    // After the restart the refusal has to come from what was stored.
    Restart();
    Load();
    EXPECT_FALSE(ClaimVideoReward(1));
}

// No network is asked: the pictures are the game's own drawings, in the real window as in a playtest.
TEST_F(Videos, EachPictureIsDrawnFromTheGamesOwnDrawingOfItsWorld) {
    Load();
    for (const YoutubeItem& video : CurrentUser::main().youtube_inventory) {
        const int id = video.id;
        EXPECT_EQ(RequestThumbnail(id), nullptr);
        ASSERT_TRUE(WaitUntil([id] { return FindThumbnail(id) != nullptr; }, 2))
            << video.design().thumbnail_url;
        EXPECT_GT(FindThumbnail(id)->size.x, 400) << id;
    }
}

// Pictures that the test hands out when it likes, as a slow network would.
class Thumbnails : public Videos {
protected:
    Thumbnails() {
        platform::Current().pictures.set_source(
            [this](const std::string& url, const auto&) {
                std::shared_future<bool> answer;
                {
                    // The lock ends before the wait below. Answer needs the same mutex to set the
                    // value, so waiting with it held would block both sides for good.
                    const std::lock_guard lock(mutex_);
                    answer = answers_[url].get_future().share();
                }
                return answer.get() ? std::optional(picture_) : std::nullopt;
            },
            false);
    }
    // Downloads still waiting are answered as failed before the promises go; a promise destroyed
    // unanswered would make get throw on the download's side instead.
    ~Thumbnails() override {
        for (auto& [url, answer] : answers_) Answer(url, false);
    }

    // The index operator makes the promise if the test answers before the download asks, and a
    // future taken later still sees the value. A promise that already has its value throws, which
    // is ignored, so the destructor may answer every entry.
    void Answer(const std::string& url, bool picture) {
        const std::lock_guard lock(mutex_);
        try {
            answers_[url].set_value(picture);
        } catch (const std::future_error&) {
        }
    }
    void Answer(int id, bool picture) {
        Answer(Video(id).design().thumbnail_url, picture);
        // The download ends on a thread of its own, which a busy machine may not run for a while: wait in
        // real time, not in frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Video(id).downloading && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_FALSE(Video(id).downloading);
    }
    static std::string ShownPicture(int cell) {
        const Object* shown = Opened<YoutubePage>()->object().Find("scroll")->Get<ListView>()->CellAt(cell);
        const Image* image = shown->Find("img_thumbnail")->Get<Image>();
        return image->object().active() && image->sprite() ? image->sprite()->name : "";
    }

    std::mutex mutex_;
    std::map<std::string, std::promise<bool>> answers_;
    const std::string picture_ = Pixmap(8, 4, PackPixel(255, 154, 46, 255)).EncodePng();
};

TEST_F(Thumbnails, APictureIsDownloadedOnceAndAFailedOneIsAskedForAgain) {
    Load();
    EXPECT_EQ(RequestThumbnail(1), nullptr);
    EXPECT_EQ(RequestThumbnail(1), nullptr);
    std::vector<int> arrived;
    const Subscription listening = ThumbnailArrived().Subscribe([&](int id) { arrived.push_back(id); });
    Answer(1, false);
    // A failed download is announced as well, but leaves no picture behind.
    EXPECT_THAT(arrived, ElementsAre(1));
    EXPECT_EQ(FindThumbnail(1), nullptr);

    // A promise holds one value and gives out one future, so the second download needs a fresh one
    // under the same address.
    answers_.erase(Video(1).design().thumbnail_url);
    EXPECT_EQ(RequestThumbnail(1), nullptr);
    Answer(1, true);
    ASSERT_NE(FindThumbnail(1), nullptr);
    EXPECT_EQ(FindThumbnail(1)->size, Vec2(8, 4));
    // A kept picture is returned at once, with no new download and no further announcement.
    EXPECT_EQ(RequestThumbnail(1), FindThumbnail(1));
    EXPECT_THAT(arrived, ElementsAre(1, 1));
}

TEST_F(Thumbnails, TheListTakesTouchesAtOnceAndALatePictureStaysOffACellThatMovedOn) {
    Start(YoutubePage::Show());
    ASSERT_TRUE(WaitUntil([] { return Opened<YoutubePage>() != nullptr; }));
    Wait(0.5);
    EXPECT_TRUE(Opened<YoutubePage>()->canvas_group == nullptr ||
                Opened<YoutubePage>()->canvas_group->interactable);
    EXPECT_EQ(ShownPicture(0), "");

    // The cells of the first tab now show the second tab's videos, whose pictures come first.
    Opened<YoutubePage>()->object().Find("menu")->Get<TabStrip>()->Choose(1);
    Wait(0.1);
    Answer(3, true);
    Answer(4, true);
    EXPECT_EQ(ShownPicture(0), "video_thumbnail_3");
    // These two were asked for by the same cells before the tab changed; their arrival must not
    // replace 3 and 4.
    Answer(1, true);
    Answer(2, true);
    EXPECT_EQ(ShownPicture(0), "video_thumbnail_3");
    EXPECT_EQ(ShownPicture(1), "video_thumbnail_4");

    // The first tab's own come back from memory.
    Opened<YoutubePage>()->object().Find("menu")->Get<TabStrip>()->Choose(0);
    Wait(0.1);
    EXPECT_EQ(ShownPicture(0), "video_thumbnail_1");
}

}  // namespace
}  // namespace ember
