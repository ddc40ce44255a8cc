#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/canvas/widgets.h"
#include "game/data/ids/costume_id.h"

namespace ember {

// The grid of the costume page, around its list: what a cell's buttons do, and the redraw that others ask
// for.
class CostumeScrollView final : public Component {
public:
    // Redraws every shown cell of an active grid: after wearing, a level or a costume from the shop.
    static inline Signal<> refresh;

    void UpdateContents(std::vector<CostumeID> rows);
    void Redraw();

    void OnPurchaseClicked(CostumeID id);
    // Also for the beginner hint, once the tab bar shows this page.
    void OnDescriptClicked(CostumeID id);

private:
    void OnEnable() override;
    void OnDisable() override { on_refresh_.Reset(); }

    Field<ListView> scroll{this, "scroll"};
    Subscription on_refresh_;
};

}  // namespace ember
