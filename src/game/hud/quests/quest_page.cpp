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

// What can be collected comes first: a reward that waits, or a daily quest's second reward. The rest follow,
// and the daily quests with nothing more to give come last; within each, the higher order first.
std::pair<int, int> PlaceInList(const QuestItem* quest) {
    const int order = -quest->design()->order;
    if (quest->rewarded() && quest->extra_rewarded()) return {2, order};
    return {quest->collectable() || quest->extra_collectable() ? 0 : 1, order};
}

// An achievement's tab lights for a level that waits below its last one; the last level lights nothing.
bool AchievementWaits(const QuestItem& quest) {
    return quest.complete() && quest.level() < quest.achievement_last_level();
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

std::vector<const QuestItem*> QuestPage::Listed(Category category) {
    std::vector<const QuestItem*> quests = QuestsOf(category);
    std::ranges::stable_sort(quests, {}, PlaceInList);
    return quests;
}

void QuestPage::SetupScroll() {
    scroll->SetItems(Listed(static_cast<Category>(menu->current())));
    scroll->JumpTo(0);
    ShowRedDots();
}

void QuestPage::ShowRedDots() {
    dot_quest->SetActive(std::ranges::any_of(QuestsOf(Category::daily_quest), &QuestItem::collectable));
    dot_achievement->SetActive(std::ranges::any_of(
        QuestsOf(Category::achievement), [](const QuestItem* quest) { return AchievementWaits(*quest); }));
}

Routine QuestPage::RefreshRedDots() {
    while (IsOpen()) {
        ShowRedDots();
        co_await Seconds(kRedDotSeconds);
    }
}

}  // namespace ember
