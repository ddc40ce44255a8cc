#pragma once

#include "game/shop/entry.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// The shop's four tabs. Its rows keep themselves up to date.
class ShopPage final : public Page {
public:
    static void Show(ShopCategory tab);
    // Whether that tab has an advertisement product that can be taken now.
    static bool HasFreeProduct(ShopCategory tab);

private:
    void Bind() override;
    void OnEnable() override;
    void ShowTab(ShopCategory tab);
    void RefreshRedDots();

    Field<TabStrip> tabs{this, "tabs"};
    Field<ListView> shop_scroll{this, "shop_scroll"};
    Field<ListView> package_scroll{this, "package_scroll"};
};

}  // namespace ember
