#pragma once

#include "game/ui/controls.h"

namespace ember {

// The map: the worlds side by side, and below them the chapters of the selected one.
class MoveChapterPage final : public Page {
public:
    void Open() override;

    int selected_world() const { return selected_world_; }
    void SelectWorld(int world_id);
    // Draws both lists again.
    void Refresh();

private:
    void SetupWorld();
    void SetupChapter();

    Field<ListView> world_scroll{this, "world_scroll"};
    Field<ListView> chapter_scroll{this, "chapter_scroll"};
    int selected_world_ = 0;
};

}  // namespace ember
