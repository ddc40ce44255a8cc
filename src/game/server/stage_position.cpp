#include "game/server/stage_position.h"

#include <algorithm>

#include "game/data/chart_assistant.h"

namespace ember {

StagePosition LocateStage(int stage) {
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) {
        if (stage <= row.stage_count) return {row.chapter_id, stage};
        stage -= row.stage_count;
    }
    return {};
}

int StageOnTheRoad(int stage) {
    int last = 0;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) last += row.stage_count;
    return std::clamp(stage, 1, std::max(last, 1));
}

const StageChapterDesign& ChapterOrLast(int chapter) {
    const auto& chapters = ChartAssistant::main().stage_chapter;
    const StageChapterDesign* row = chapters.Find(chapter);
    return row ? *row : chapters.back();
}

}  // namespace ember
