/*
 * Opens a pop-up that lists reward lines, and pays a claim before showing it. The three ways to
 * show it differ only in their lines and texts and meet in Present, which has Setup fill the page.
 * Setup leaves its cells unseen in `cells_`, and Reveal, started by Open, pops them one after
 * another.
 */
#include "game/items/economy/display_reward_page.h"

#include "game/core/audio_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/reward_item_cell.h"

namespace ember {
namespace {

const ComponentClass<DisplayRewardPage> kClass;

constexpr double kFirstCellSeconds = 0.1;
constexpr double kNextCellSeconds = 0.05;
constexpr int kMostColumns = 5;

}  // namespace

bool ClaimRewards(Change change) {
    // Commit takes the change by move, so the goods to show are copied out first.
    Rewards lines = change.goods;
    if (!Commit(std::move(change))) return false;
    DisplayRewardPage::Show(std::move(lines));
    return true;
}

Ref<DisplayRewardPage> DisplayRewardPage::Show(Rewards lines) {
    return Present(std::move(lines), {});
}

Ref<DisplayRewardPage> DisplayRewardPage::ShowSentToMail(Rewards lines, std::function<void()> open_mailbox) {
    return Present(std::move(lines),
                   {.description_key = "UI/bm_popup/msg", .open_mailbox = std::move(open_mailbox)});
}

Ref<DisplayRewardPage> DisplayRewardPage::ShowPassPurchased() {
    // A buff line belongs to no table and cannot be granted; it only lends the cell its icon.
    return Present({{.type = RewardType::buff}}, {"pass/1/name", "UI/bm_complete_popup/msg"});
}

Ref<DisplayRewardPage> DisplayRewardPage::Present(Rewards lines, Look look) {
    return OpenPage<DisplayRewardPage>(SafeAreaType::front_safe_area,
                                       [&](DisplayRewardPage& page) { page.Setup(lines, look); });
}

void DisplayRewardPage::Setup(const Rewards& lines, const Look& look) {
    txt_title->set_text(Phrase(look.title_key));
    txt_descript->SetVisible(!look.description_key.empty());
    if (!look.description_key.empty()) txt_descript->set_text(Phrase(look.description_key));
    btn_mail->SetVisible(look.open_mailbox != nullptr);
    // The handler keeps its own copy of the callback, because `look` does not outlive the opening.
    disposer += OnClick(btn_mail, [this, open_mailbox = look.open_mailbox] {
        open_mailbox();
        Close();
    });

    // Three lines give three columns and eight give five; an empty list still gets one.
    contents->Get<GridGroup>()->columns = std::clamp(static_cast<int>(lines.size()), 1, kMostColumns);
    cells_ = RewardItemCell::Fill(*contents, lines);
    // They hold their places unseen, so that the pop-up does not jump as they come.
    for (const auto& cell : cells_) cell->object().opacity = 0;
}

void DisplayRewardPage::Open() {
    Page::Open();
    PlaySound("reward");
    PlaySound("voice_reward");
    Start(Reveal());
}

Routine DisplayRewardPage::Reveal() {
    co_await Seconds(kFirstCellSeconds);
    // The routine is suspended between cells, so it walks a copy that a change to `cells_` cannot
    // disturb.
    for (const auto& cell : std::vector(cells_)) {
        cell->Pop();
        co_await Seconds(kNextCellSeconds);
    }
}

}  // namespace ember
