#pragma once

#include <vector>

#include "engine/canvas/widgets.h"
#include "game/data/ids/costume_id.h"

namespace ember {

// The grid of the costume page, around its list: what a cell's buttons do.
class CostumeScrollView final : public Component {
public:
    // From the top.
    void UpdateContents(std::vector<CostumeID> rows);
    // Where the grid stands, as after a costume from the shop joins it.
    void Relist(std::vector<CostumeID> rows);
    void Redraw();

    void OnPurchaseClicked(CostumeID id);
    // Also for the beginner hint, once the tab bar shows this page.
    void OnDescriptClicked(CostumeID id);

private:
    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
