#include "game/equipment/merge_all/merge_result_page.h"

#include <algorithm>

#include "game/items/economy/reward_page.h"

namespace ember {
namespace {

const ComponentClass<MergeResultPage> kPage;
const ComponentClass<MergeLineCell> kLine;

// The list grows with its lines up to this many, and scrolls beyond.
constexpr int kMostLinesInView = 5;
constexpr int kLinesOfEmptyNote = 2;
// Pieces that merge into the same one stand side by side before its arrow.
constexpr int kMostSourcesInLine = 3;

RewardItem LineOf(const Gear& gear, int copies) {
    RewardType type = RewardType::weapon;
    if (gear.slot == GearSlot::ring) type = RewardType::ring;
    if (gear.slot == GearSlot::pendant) type = RewardType::pendant;
    return {gear.id, static_cast<double>(copies), type};
}

}  // namespace

Ref<MergeResultPage> MergeResultPage::Show(std::vector<MergeResult> results) {
    return OpenPage<MergeResultPage>(SafeAreaType::front_safe_area,
                                     [&](MergeResultPage& page) { page.results_ = std::move(results); });
}

void MergeResultPage::PreBind() {
    btn_bg_close->set_interactable(false);
    btn_close->SetVisible(false);
    scroll->Clear();
    // The panel fits its lines, so that a single merge does not stand in a tall empty frame. Nothing made
    // leaves room for the list's note.
    const int in_view =
        results_.empty() ? kLinesOfEmptyNote : std::min(static_cast<int>(results_.size()), kMostLinesInView);
    RectOf(*scroll).SetLength(Axis::vertical, scroll->LengthFor(in_view));
}

void MergeResultPage::OpenComplete() {
    Start(Reveal());
}

Routine MergeResultPage::Reveal() {
    co_await NextFrame();
    co_await RollInLines(*scroll, results_);
    btn_bg_close->set_interactable(true);
    btn_close->SetVisible(true);
}

void MergeLineCell::UpdateContent(const MergeResult& result) {
    Rewards taken;
    for (const MergeSource& source : result.from) taken.push_back(LineOf(source.gear, source.taken));
    from->Get<GridGroup>()->columns = std::clamp(static_cast<int>(taken.size()), 1, kMostSourcesInLine);
    RewardItemCell::Fill(*from, taken);
    into->Show(LineOf(result.into, result.copies), 0);
}

}  // namespace ember
