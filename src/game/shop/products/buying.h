// Buying the products that are credited at once. A product that is sold out or cooling down is refused
// without a word: its row shows why.
#pragma once

namespace ember {

// The numbers are those of the analytics.
enum class AdPlace { shop = 1, short_of_cash = 2 };

void BuyWithAd(int shop_id, AdPlace place);
// A price that cannot be paid is answered with a toast.
void BuyWithGoods(int shop_id);

}  // namespace ember
