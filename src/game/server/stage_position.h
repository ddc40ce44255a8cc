// One counter runs through the stages of all chapters, from 1. These functions place it on the map.
#pragma once

namespace ember {

struct StageChapterDesign;
struct StageSettingDesign;

// Both are 0 for a stage past the last chapter.
struct StagePosition {
    int chapter = 0;
    int stage_number = 0;  // within the chapter, from 1
};

StagePosition LocateStage(int stage);

// The stage itself when it lies on the chapters' road, else the nearest end of it: 1 or the last stage.
int StageOnTheRoad(int stage);

// The chapter's row, or the last row for a chapter that has none. Throws when the table is empty.
const StageChapterDesign& ChapterOrLast(int chapter);

// The row of the chapter being played. Until a level of the main stage has selected one, and after the tables
// are replaced, the row of the player's chapter, else the table's last; a blank row when there is none.
const StageSettingDesign& SelectedStage();

}  // namespace ember
