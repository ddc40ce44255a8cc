/*
 * Checks how amounts reach the screen: words filled into a label, the counter's number format, and
 * a price whose colour tells whether it can be paid. The tests set a balance first and then raise
 * the refresh event, which makes labels that already exist show the new state.
 */
#include "game/data/ids/item_id.h"
#include "game/items/economy/price_label.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using Labels = PlayerTest;

// One word entry for cash fills both of its places in the text. The two words that cannot be
// resolved give {WrongKey} and {N/A} and do not disturb the rest.
TEST_F(Labels, MasksAreFilledInAndFollowTheRefresh) {
    Templates::main().LoadText(R"(<templates><template name="ProbeLabel">
        <text text="{lv} {item:cash}+{item:cash} {item:game_money} {gold:cash}">
          <word key="lv" value="Curent Rir Level"/> <word key="item:cash"/>
          <word key="item:game_money"/> <word key="gold:cash"/>
        </text></template></templates>)",
                               "probe.xml");
    CurrentUser::main().Set(ItemID::cash, 1500);
    const Text& label =
        *Templates::main().Instantiate("ProbeLabel", *UIAssistant::main().main_canvas).Get<Text>();
    EXPECT_EQ(label.text(), "1 1500+1500 {WrongKey} {N/A}");

    CurrentUser::main().Set(ItemID::cash, 1234567);
    ItemCounter::refresh.Raise();
    EXPECT_EQ(label.text(), "1 1234567+1234567 {WrongKey} {N/A}");
}

// A currency without units shows its amount whole, fraction and all: a price that read 12345 and stayed red
// beside a balance of 12345 would look like a fault.
TEST_F(Labels, APriceKeepsItsFractionWhereItsCurrencyHasNoUnits) {
    // With units, 12345.9 is 12.3459 thousands, shown as 12.35a. Cash has none, so the same amount
    // stays 12345.9.
    struct Case {
        ItemID item;
        double amount;
        const char* text;
    };
    for (const Case& c : {Case{ItemID::cash, 12345.9, "12345.9"},
                          {ItemID::cash, 12345, "12345"},
                          {ItemID::cash, 0.25, "0.25"},
                          {ItemID::game_money, 12345.9, "12.35a"}}) {
        EXPECT_EQ(ItemCounter::Count(c.item, c.amount), c.text) << c.amount;
    }

    Templates::main().LoadText(R"(<templates><template name="ProbePrice">
        <PriceButton class="PriceLabel"/></template></templates>)",
                               "probe.xml");
    Object& button = Templates::main().Instantiate("ProbePrice", *UIAssistant::main().main_canvas);
    PriceLabel& price = *button.Get<PriceLabel>();
    const Text& text = *button.Find("txt_price")->Get<Text>();
    // The balance is 0.9 below the price, so the text must have the colour for too little.
    CurrentUser::main().Set(ItemID::cash, 12345);
    price.Show(ItemID::cash, 12345.9);
    EXPECT_EQ(text.text(), "12345.9");
    EXPECT_EQ(text.color, PriceLabel::kShort);
    // Now 12346 covers 12345.9. The price is not shown again: the refresh alone has to change the
    // colour.
    CurrentUser::main().Set(ItemID::cash, 12346);
    ItemCounter::refresh.Raise();
    EXPECT_EQ(text.color, PriceLabel::kPayable);
}

}  // namespace
}  // namespace ember
