#include "game/items/economy/reward_item_cell.h"
#include "game/shop/page/product_cell.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

// The row of a package. It shows as much of the contents as its template has boxes for.
class ShopPackageCell final : public ProductCell {
    void ShowProduct(const ShopItem& product) override {
        img_bg->set_sprite(AtlasAssistant::GetIcon(Format("package_{0}", product.id)));
        txt_descript->set_text(Phrase(Format("shop/{0}/dec", product.id)));

        const Rewards lines = ContentsOf(product.design());
        size_t index = 0;
        for (RewardItemCell* box : package_box->GetAllInChildren<RewardItemCell>(true)) {
            // A box's parent also holds the plus sign before it.
            box->object().parent()->SetActive(index < lines.size());
            if (index < lines.size()) box->Show(lines[index]);
            ++index;
        }
    }

    Field<Image> img_bg{this, "img_bg"};
    Field<Object> package_box{this, "package_box"};
};

const ComponentClass<ShopPackageCell> kClass;

}  // namespace
}  // namespace ember
