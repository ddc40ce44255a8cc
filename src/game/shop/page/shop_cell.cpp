/*
 * Fills a shop row for a product with a single kind of goods: its icon, description, efficiency
 * tag and first-purchase mark. Picture and phrase are both looked up by the product's id.
 */
#include "game/core/util/coin_converter.h"
#include "game/shop/page/product_cell.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

// The row of a product that gives one kind of goods.
class ShopCell final : public ProductCell {
    void ShowProduct(const ShopItem& product) override {
        const ShopDesign& design = product.design();
        img_icon->set_sprite(AtlasAssistant::GetIcon(Format("shop_{0}", product.id)));
        const std::string key = Format("shop/{0}/dec", product.id);
        // Such goods have no fixed count, so the amount is worked out here and put into the
        // phrase. ContentsOf gives exactly one line for a product that is not a package, which
        // at(0) relies on.
        txt_descript->set_text(PaysByBestGain(design)
                                   ? Phrase(key, CoinConverter::Convert(ContentsOf(design).at(0).count))
                                   : Phrase(key));

        efficiency->SetActive(design.efficiency > 0);
        txt_efficiency->set_text(Phrase("shop/tag", design.efficiency));
        // An advertisement product does not show the mark, whatever first_purchase_cash says.
        first_purchase->SetActive(product.first_purchase_cash() && BuyTypeOf(design) != BuyType::ads);
    }

    Field<Image> img_icon{this, "img_icon"};
    Field<Object> efficiency{this, "efficiency"};
    Field<Text> txt_efficiency{this, "txt_efficiency"};
    Field<Object> first_purchase{this, "first_purchase"};
};

const ComponentClass<ShopCell> kClass;

}  // namespace
}  // namespace ember
