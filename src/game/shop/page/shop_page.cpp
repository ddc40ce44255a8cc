/*
 * Lists the shop's products by tab and marks the tabs that hold a free one. Choosing a tab filters
 * the user's shop inventory by category and hands the ids to one of two lists, the package list or
 * the plain one. The red dots are worked out separately, from the same inventory.
 */
#include "game/shop/page/shop_page.h"

#include <algorithm>

#include "game/server/current_user.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

const ComponentClass<ShopPage> kClass;

// The table counts its categories from 1.
bool IsOnTab(const ShopItem& item, ShopCategory tab) {
    // Tab value 0 takes the rows with category 1, tab value 1 those with category 2.
    return item.design().category == static_cast<int>(tab) + 1;
}

std::vector<int> ProductsOf(ShopCategory tab) {
    std::vector<int> ids;
    for (const ShopItem& item : CurrentUser::main().shop_inventory) {
        if (IsOnTab(item, tab)) ids.push_back(item.id);
    }
    // Packages follow the order column, and equal orders stay in inventory order. The lookup finds
    // each id because the ids were just read from the same inventory.
    if (tab == ShopCategory::package) {
        std::ranges::stable_sort(ids, {}, [](int id) { return FindShopItem(id)->design().order; });
    }
    return ids;
}

}  // namespace

void ShopPage::Show(ShopCategory tab) {
    if (const auto page = OpenPage<ShopPage>(SafeAreaType::front_safe_area)) {
        page->tabs->Choose(static_cast<int>(tab));
    }
}

bool ShopPage::HasFreeProduct(ShopCategory tab) {
    return std::ranges::any_of(CurrentUser::main().shop_inventory, [tab](ShopItem& item) {
        return IsOnTab(item, tab) && BuyTypeOf(item.design()) == BuyType::ads && IsAvailable(item);
    });
}

void ShopPage::Bind() {
    disposer += tabs->chosen.Subscribe([this](int index) { ShowTab(ShopCategory{index}); });
    disposer += CurrentUser::main().refreshed.Subscribe([this] { RefreshRedDots(); });
}

void ShopPage::OnEnable() {
    Page::OnEnable();
    // A cooldown can run out without the user's data changing, so the refreshed signal alone would
    // leave a dot stale.
    Start(Every(1, [this] { RefreshRedDots(); }));
}

void ShopPage::ShowTab(ShopCategory tab) {
    const bool packages = tab == ShopCategory::package;
    shop_scroll->SetVisible(!packages);
    package_scroll->SetVisible(packages);
    ListView& list = packages ? *package_scroll : *shop_scroll;
    list.SetItems(ProductsOf(tab));
    list.JumpTo(0);
}

void ShopPage::RefreshRedDots() {
    int index = 0;
    // The tab objects must stand in the order of ShopCategory, since the dot goes by position.
    for (const Object* tab : tabs->object().children()) {
        tab->Find("red_dot")->SetActive(HasFreeProduct(ShopCategory{index++}));
    }
}

}  // namespace ember
