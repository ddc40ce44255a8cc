/*
 * Converts between a running stage number and a chapter's own stage, and picks fallback rows when
 * a chapter is not found.
 */
#include "game/server/stage_position.h"

#include <algorithm>

#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"

namespace ember {

StagePosition LocateStage(int stage) {
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) {
        if (stage <= row.stage_count) return {row.chapter_id, stage};
        // With chapters of 10 and 20 stages, stage 15 leaves 5, the fifth stage of the second
        // chapter. Stage 31 runs out of rows and gives a default position.
        stage -= row.stage_count;
    }
    return {};
}

int StageOnTheRoad(int stage) {
    int last = 0;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) last += row.stage_count;
    // The inner max keeps the upper bound from falling below 1 when the table is empty, as
    // std::clamp requires.
    return std::clamp(stage, 1, std::max(last, 1));
}

const StageChapterDesign& ChapterOrLast(int chapter) {
    const auto& chapters = ChartAssistant::main().stage_chapter;
    const StageChapterDesign* row = chapters.Find(chapter);
    return row ? *row : chapters.back();
}

const StageSettingDesign& SelectedStage() {
    if (StageSettingDesign::selected) return *StageSettingDesign::selected;
    // Static, because the function returns a reference that must outlive the call.
    static const StageSettingDesign kNone;
    const auto& stages = ChartAssistant::main().stage_setting;
    if (stages.empty()) return kNone;
    const StageSettingDesign* row =
        CurrentUser::Exists() ? stages.Find(CurrentUser::main().chapter()) : nullptr;
    return row ? *row : stages.back();
}

}  // namespace ember
