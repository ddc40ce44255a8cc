#include "game/shop/videos/youtube_page.h"

#include "game/shop/videos/thumbnails.h"

namespace ember {
namespace {

const ComponentClass<YoutubePage> kClass;

// One video: its picture, title and reward, and the one step that is left to take.
class YoutubeCell final : public Cell<const YoutubeItem*> {
    void Initialize() override {
        subscriptions += OnClick(btn_watch, [this] { Context<YoutubePage>().OnWatchClicked(item()->id); });
        subscriptions += OnClick(btn_reward, [this] { Context<YoutubePage>().OnRewardClicked(item()->id); });
        subscriptions += ThumbnailArrived().Subscribe([this](int video_id) {
            // A cell that has moved on to another video leaves this picture alone.
            if (object().active() && item()->id == video_id) ShowPicture(FindThumbnail(video_id));
        });
    }

    void UpdateContent(const YoutubeItem* const& video) override {
        const YoutubeDesign& design = video->design();
        txt_title->set_text(design.title);
        txt_name->set_text(design.name);
        txt_reward->set_text(Format("x{0}", design.reward_cash));
        btn_watch->SetVisible(!video->watched() && !video->rewarded());
        btn_reward->SetVisible(video->watched() && !video->rewarded());
        img_done->SetActive(video->rewarded());
        ShowPicture(RequestThumbnail(video->id));
    }

    void ShowPicture(const Sprite* picture) {
        img_thumbnail->set_sprite(picture);
        img_thumbnail->SetVisible(picture != nullptr);
        img_loading->SetActive(!picture && item()->downloading);
        img_missing->SetActive(!picture && !item()->downloading);
    }

    Field<Image> img_thumbnail{this, "img_thumbnail"};
    Field<Object> img_loading{this, "img_loading"};
    Field<Object> img_missing{this, "img_missing"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_reward{this, "txt_reward"};
    Field<Button> btn_watch{this, "btn_watch"};
    Field<Button> btn_reward{this, "btn_reward"};
    Field<Object> img_done{this, "img_done"};
};

const ComponentClass<YoutubeCell> kCell;

}  // namespace

Routine YoutubePage::Show() {
    co_await LoadVideos();
    OpenPage<YoutubePage>(SafeAreaType::front_safe_area);
}

void YoutubePage::Bind() {
    disposer += menu->chosen.Subscribe([this](int) { SetupScroll(); });
}

void YoutubePage::OnWatchClicked(int video_id) {
    WatchVideo(video_id);
    scroll->Refresh();
}

void YoutubePage::OnRewardClicked(int video_id) {
    if (ClaimVideoReward(video_id)) scroll->Refresh();
}

// The page takes touches at once: a picture that is slow, or never comes, only leaves its spinner or its
// frame.
void YoutubePage::SetupScroll() {
    scroll->SetItems(VideosOf(static_cast<YoutubeCategory>(menu->current())));
    scroll->JumpTo(0);
}

}  // namespace ember
