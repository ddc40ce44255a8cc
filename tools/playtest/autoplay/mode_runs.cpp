#include "tools/playtest/autoplay/mode_runs.h"

#include <optional>

#include "game/data/ids/item_id.h"
#include "game/data/ids/quest_id.h"
#include "game/items/mode_statistics.h"
#include "game/items/quest_item.h"
#include "game/modes/common/level_select.h"
#include "game/modes/defence/defence_pages.h"
#include "game/server/current_user.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {

struct ModeRuns::Mode {
    // As the timeline names it.
    const char* name;
    // In the hub.
    const char* card;
    const char* entry;
    const char* hud;
    const char* result;
    ItemID ticket;
    // The selector's position of the level to choose, for a mode with levels: none while none is open.
    std::optional<int> (*last_open)();
    // Whether a run played is worth more today than one run automatically.
    bool (*wants_a_fight)();
};

namespace {

// A run is played to its clock's end, a minute or two; one that takes longer is left to itself.
constexpr double kLongestRunSeconds = 300;
// From the start button into a run, and from a run's result back to the main stage.
constexpr double kSceneSeconds = 60;
// How long a mode that took no ticket is left alone.
constexpr double kPauseSeconds = 120;
// More than any mode has levels: the selector comes round to the first after the last.
constexpr int kMostLevels = 200;

// The position of the last level open, as the selector counts them: in the records' order.
template <class Records, class IsOpen>
std::optional<int> LastOpen(const Records& records, IsOpen is_open) {
    std::optional<int> last;
    int position = 0;
    for (const auto& record : records) {
        if (is_open(record)) last = position;
        ++position;
    }
    return last;
}

std::optional<int> LastGate() {
    return LastOpen(CurrentUser::main().defence_sessions, [](const DefenceStatistic& record) {
        return DefenceLevelSelectController::IsOpen(record.design());
    });
}

// The hideout's stages and the raid's bosses open one after another, each once the one before is complete.
std::optional<int> LastHideout() {
    return LastOpen(CurrentUser::main().agit_sessions,
                    [](const AgitStatistic& record) { return record.opened(); });
}

std::optional<int> LastRaid() {
    return LastOpen(CurrentUser::main().huge_boss_sessions,
                    [](const HugeBossStatistic& record) { return record.opened(); });
}

// The daily quest of the gates, which pays the den's keys, counts only the kills of runs played.
bool DefenceQuestOpen() {
    const QuestItem* quest = CurrentUser::main().quest_inventory.Find(QuestID::kill_defence_monster);
    return quest && quest->active() && !quest->complete();
}

// The den has no levels. The damage dungeon is left out: what it pays buys nothing that can be had yet.
const ModeRuns::Mode kModes[] = {
    {"den", "btn_brother", "BrotherDungeonPage", "BrotherDungeonHud", "BrotherDungeonResultPage",
     ItemID::drug_ticket, nullptr, nullptr},
    {"hideout", "btn_agit", "BrotherAgitPage", "BrotherAgitHud", "BrotherAgitResultPage", ItemID::agit_ticket,
     LastHideout, nullptr},
    {"defence", "btn_defence", "DefenceLevelSelectPage", "DefenceHud", "DefenceResultPage",
     ItemID::special_dungeon_ticket, LastGate, DefenceQuestOpen},
    {"raid", "btn_huge", "HugeBossLevelSelectPage", "HugeBossHud", "HugeBossResultPage", ItemID::cube,
     LastRaid, nullptr},
};

std::string On(const char* page, const char* object) {
    return fmt::format("{}/{}", page, object);
}

}  // namespace

void ModeRuns::Play() {
    for (const Mode& mode : kModes) {
        if (CurrentUser::main()[mode.ticket] <= 0 || timeline_.now() < next_try_[mode.name]) continue;
        if (Play(mode) == 0) next_try_[mode.name] = timeline_.now() + kPauseSeconds;
        if (StillRunning()) return;
        hands_.ReturnToMainScreen();
    }
}

bool ModeRuns::StillRunning() {
    if (Underway()) return true;
    for (const Mode& mode : kModes) {
        if (Hands::Sees(mode.result)) CloseResult(mode, 1);
    }
    return false;
}

bool ModeRuns::Underway() {
    return std::ranges::any_of(kModes, [](const Mode& mode) { return Hands::Sees(mode.hud); });
}

// A mode that does not open, or a level that cannot be chosen, is given up, and left alone for a while.
int ModeRuns::Play(const Mode& mode) {
    if (!hands_.Tap("Hud/btn_play") || !hands_.Await("RuleMenu")) return 0;
    if (!hands_.Tap(On("RuleMenu", mode.card)) || !hands_.Await(mode.entry)) return 0;
    if (mode.last_open && !ChooseLevel(mode)) return 0;
    if (mode.wants_a_fight && mode.wants_a_fight()) return PlayLive(mode);
    const int runs = PlayAutomatically(mode);
    return runs + PlayLive(mode);
}

bool ModeRuns::ChooseLevel(const Mode& mode) {
    const std::optional<int> level = mode.last_open();
    if (!level) return false;
    for (int step = 0; step < kMostLevels; ++step) {
        const std::vector<Object*> selectors = FindShown(On(mode.entry, "selector"));
        if (selectors.empty()) return false;
        if (selectors.front()->Get<LevelSelector>()->index == *level) return true;
        if (!hands_.Tap(On(mode.entry, "selector/btn_right"))) return false;
    }
    return false;
}

// The buttons can be pressed only while the tickets are there.
int ModeRuns::PlayAutomatically(const Mode& mode) {
    int made = 0;
    while (Hands::Sees(mode.entry)) {
        int runs = 0;
        if (hands_.Tap(On(mode.entry, "btn_auto_10"))) {
            runs = 10;
        } else if (hands_.Tap(On(mode.entry, "btn_auto_1"))) {
            runs = 1;
        }
        if (runs == 0 || !hands_.Await(mode.result)) break;
        CloseResult(mode, runs);
        made += runs;
        hands_.ReturnTo(mode.entry);
    }
    return made;
}

// A run that outlasts the wait is counted once its result shows (StillRunning).
int ModeRuns::PlayLive(const Mode& mode) {
    if (!hands_.Tap(On(mode.entry, "btn_start"))) return 0;
    if (!hands_.WaitUntil([&] { return Hands::Sees(mode.hud); }, kSceneSeconds)) return 0;
    if (!hands_.WaitUntil([&] { return Hands::Sees(mode.result); }, kLongestRunSeconds)) return 1;
    CloseResult(mode, 1);
    hands_.WaitUntil([] { return Hands::Sees("Hud/btn_play") && !Hands::Sees("LoadingPage"); },
                     kSceneSeconds);
    return 1;
}

// The rewards have been paid already: the page only tells them.
void ModeRuns::CloseResult(const Mode& mode, int runs) {
    timeline_.NoteRuns(mode.name, runs);
    hands_.Tap(On(mode.result, "btn_close"));
    hands_.WaitUntil([&] { return !Hands::Sees(mode.result); }, kSceneSeconds);
}

}  // namespace ember::playtest
