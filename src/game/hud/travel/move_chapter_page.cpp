/*
 * Fills the two lists of the map and keeps them in step. Opening starts from the world the player
 * is in and builds both lists; choosing another world only redraws the worlds and builds the
 * chapters anew. Both lists depend on selected_world_, so it has to be set before either is set
 * up.
 */
#include "game/hud/travel/move_chapter_page.h"

#include "game/data/chart_assistant.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

const ComponentClass<MoveChapterPage> kClass;

}  // namespace

void MoveChapterPage::Open() {
    Page::Open();
    selected_world_ = CurrentUser::main().world();
    SetupWorld();
    SetupChapter();
}

void MoveChapterPage::SelectWorld(int world_id) {
    // The new id is stored and the old one compared in one step. A second tap on the same world
    // ends here, so the chapter list does not jump back.
    if (std::exchange(selected_world_, world_id) == world_id) return;
    world_scroll->Refresh();
    SetupChapter();
}

void MoveChapterPage::Refresh() {
    world_scroll->Refresh();
    chapter_scroll->Refresh();
}

void MoveChapterPage::SetupWorld() {
    const auto& table = ChartAssistant::main().stage_world;
    std::vector<StageWorldDesign> worlds(table.begin(), table.end());
    std::ranges::stable_sort(worlds, {}, &StageWorldDesign::id);
    const auto selected = std::ranges::find(worlds, selected_world_, &StageWorldDesign::id) - worlds.begin();
    world_scroll->SetItems(std::move(worlds));
    world_scroll->JumpTo(static_cast<int>(selected), 0.5);
}

void MoveChapterPage::SetupChapter() {
    std::vector<StageChapterDesign> chapters;
    for (const StageChapterDesign& chapter : ChartAssistant::main().stage_chapter) {
        if (chapter.world_id == selected_world_) chapters.push_back(chapter);
    }
    // The list opens on the first reward that waits, or else on the chapter being played.
    const auto of_interest = std::ranges::find_if(chapters, [](const StageChapterDesign& chapter) {
        // One pass tests both conditions, so the earlier match in the list wins.
        return CanClaimChapterReward(chapter.id) || chapter.id == SelectedStage().chapter_id;
    });
    // Worked out before the vector is moved into the list, which leaves its iterators useless
    // here. Without a match the list opens at its top.
    const int index = of_interest == chapters.end() ? 0 : static_cast<int>(of_interest - chapters.begin());
    chapter_scroll->SetItems(std::move(chapters));
    chapter_scroll->JumpTo(index, 0.5);
}

}  // namespace ember
