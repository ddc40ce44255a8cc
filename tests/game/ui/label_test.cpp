#include "game/data/ids/item_id.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using Labels = PlayerTest;

TEST_F(Labels, MasksAreFilledInAndFollowTheRefresh) {
    Templates::main().LoadText(R"(<templates><template name="ProbeLabel">
        <text text="{lv} {item:cash}+{item:cash} {item:game_money} {gold:cash}">
          <word key="lv" value="Curent Rir Level"/> <word key="item:cash"/>
          <word key="item:game_money"/> <word key="gold:cash"/>
        </text></template></templates>)",
                               "probe.xml");
    CurrentUser::main().Set(ItemID::cash, 1500);
    const Text& label =
        *Templates::main().Instantiate("ProbeLabel", *UIAssistant::main().mainCanvas).Get<Text>();
    EXPECT_EQ(label.text(), "1 1500+1500 {WrongKey} {N/A}");

    CurrentUser::main().Set(ItemID::cash, 1234567);
    CurrentUser::main().refreshed.Raise();
    EXPECT_EQ(label.text(), "1 1234567+1234567 {WrongKey} {N/A}");
}

}  // namespace
}  // namespace ember
