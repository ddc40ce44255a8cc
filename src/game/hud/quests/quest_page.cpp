#include "game/hud/quests/quest_page.h"

#include <algorithm>

#include "game/hud/quests/quest_claims.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

using Category = QuestPage::Category;

const ComponentClass<QuestPage> kClass;

constexpr double kRedDotSeconds = 1;

std::vector<const QuestItem*> QuestsOf(Category category) {
    const int kind = category == Category::daily_quest ? MissionDesign::kDaily : MissionDesign::kAchievement;
    std::vector<const QuestItem*> quests;
    for (const QuestItem& quest : CurrentUser::main().quest_inventory) {
        if (quest.active() && quest.design()->kind == kind) quests.push_back(&quest);
    }
    return quests;
}

// What can be claimed comes first, then the daily quests whose second reward waits for an advertisement, and
// the daily quests with nothing more to give come last. A quest just claimed thus moves down out of the way,
// and the next tap on the same place claims the next quest instead of starting an advertisement.
std::pair<int, int> PlaceInList(const QuestItem* quest) {
    const int order = -quest->design()->order;
    if (quest->collectable()) return {0, order};
    if (quest->extra_collectable()) return {1, order};
    return {quest->rewarded() && quest->extra_rewarded() ? 3 : 2, order};
}

}  // namespace

void QuestPage::Bind() {
    disposer += menu->chosen.Subscribe([this](int) { SetupScroll(); });
}

void QuestPage::AfterBind() {
    menu->Choose(static_cast<int>(catetory));
}

void QuestPage::Open() {
    Page::Open();
    Start(RefreshRedDots());
}

void QuestPage::OnRewardClicked(QuestID id, double y) {
    if (ClaimQuest(id, y)) SetupScroll();
}

void QuestPage::OnExtraRewardClicked(QuestID id, double y) {
    ClaimQuestExtra(id, y, [page = Ref(this)] {
        if (page && page->IsOpen()) page->SetupScroll();
    });
}

void QuestPage::SetupScroll() {
    std::vector<const QuestItem*> quests = QuestsOf(static_cast<Category>(menu->current()));
    std::ranges::stable_sort(quests, {}, PlaceInList);
    scroll->SetItems(std::move(quests));
    scroll->JumpTo(0);
    ShowRedDots();
}

void QuestPage::ShowRedDots() {
    dot_quest->SetActive(std::ranges::any_of(QuestsOf(Category::daily_quest), &QuestItem::collectable));
    // The last level of an achievement waits to be paid like every other, and lights its tab too.
    dot_achievement->SetActive(std::ranges::any_of(QuestsOf(Category::achievement), &QuestItem::collectable));
}

Routine QuestPage::RefreshRedDots() {
    while (IsOpen()) {
        ShowRedDots();
        co_await Seconds(kRedDotSeconds);
    }
}

}  // namespace ember
