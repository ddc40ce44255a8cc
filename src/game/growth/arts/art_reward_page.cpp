/*
 * Makes the draw when the page opens and then reveals the gains line by line. OpenFor stores the
 * kind, the count and the callback on the page, and Open passes the first two to DrawArts and
 * keeps the result for Reveal. A tap on a draw button closes this page before it asks the callback
 * for another draw.
 */
#include "game/growth/arts/art_reward_page.h"

#include "engine/canvas/pointer.h"
#include "game/core/audio_assistant.h"

namespace ember {
namespace {

const ComponentClass<ArtRewardPage> kClass;

constexpr double kLineSeconds = 0.025;
constexpr double kSettleSeconds = 0.5;

}  // namespace

Ref<ArtRewardPage> ArtRewardPage::OpenFor(ArtCategory category, int draws, std::function<void(int)> again) {
    return OpenPage<ArtRewardPage>(SafeAreaType::front_safe_area,
                                   [category, draws, again = std::move(again)](ArtRewardPage& page) {
                                       page.gacha_type_ = category;
                                       page.gacha_count_ = draws;
                                       page.again_ = again;
                                   });
}

void ArtRewardPage::Bind() {
    disposer += OnClick(btn_ok, [this] { Close(); });
    disposer += draws->clicked.Subscribe([this](int count) {
        // The page is shared: keep what this opening was asked to do before closing it.
        const std::function<void(int)> again = again_;
        Close();
        if (again) again(count);
    });
}

void ArtRewardPage::Open() {
    // The draw below spends currency, so a second Open on an open page must not reach it.
    if (IsOpen()) return;
    Page::Open();
    result_ = DrawArts(gacha_type_, gacha_count_);
    // Comes after the draw, so that the counts offered fit the levels still left.
    Refresh();
    // Removes the lines that an earlier opening left in the shared page.
    scroll->Clear();
    if (result_.empty()) {
        // The price could not be paid after all, and its shortage has been answered.
        Close();
        return;
    }
    Start(Reveal());
}

void ArtRewardPage::Refresh() {
    draws->Show(gacha_type_, "0");
}

Routine ArtRewardPage::Reveal() {
    // Taps stay blocked until the last line has settled. With 40 arts that is 40 times 0.025
    // seconds plus 0.5, about 1.5 seconds.
    canvas_group->interactable = false;
    ArtDrawResult shown;
    for (const ArtGain& gain : result_) {
        shown.push_back(gain);
        scroll->SetItems(shown);
        // The newest line stays in view.
        scroll->ScrollTo(std::ssize(shown), kLineSeconds, 0.5);
        // The list may have no cell for this line, in which case the arrival clip is skipped.
        if (Object* cell = scroll->CellAt(std::ssize(shown) - 1)) {
            if (auto* clips = cell->Get<ClipPlayer>()) clips->Play("arrive");
        }
        PlaySound("gacha_reward");
        co_await Seconds(kLineSeconds);
    }
    co_await Seconds(kSettleSeconds);
    canvas_group->interactable = true;
}

}  // namespace ember
