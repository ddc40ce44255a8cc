/*
 * Redeems coupon codes through the pages, by typing into the code box or by pressing a reward in
 * the list, and checks what the player is told and paid. Redeem takes one typed code from opening
 * the page to dismissing its message, so the table test can run codes one after another on the
 * same account. Payment is checked both in CurrentUser and in the stored inventory row.
 */
#include "engine/canvas/text_field.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "game/ui/message/message_queue.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

constexpr ItemID kGems{1};

class CouponTest : public PlayerTest {
protected:
    // Types the code into the box and asks for it; gives the message it ends in, if any.
    std::optional<Message> Redeem(const std::string& code) {
        OpenCouponCode();
        EXPECT_TRUE(WaitUntil([] { return PageNamed("CouponPage")->state() == Page::State::Opened; }));
        PageNamed("CouponPage")->object().Find("if_coupon")->Get<TextField>()->set_text(code);
        Tap(PageNamed("CouponPage"), "btn_get");
        // The answer gets three seconds; an empty queue after that counts as success, which is why
        // nullopt stands for a code that paid.
        Wait(3);
        if (MessageQueue::main().waiting().empty()) {
            UIAssistant::main().CloseAll();
            Wait(0.5);
            return std::nullopt;
        }
        // Copied before the dialog is pressed, since pressing it may take the entry out of the
        // queue.
        const Message shown = MessageQueue::main().waiting().front().message;
        EXPECT_TRUE(WaitUntil([] { return PageNamed("MessagePage")->state() == Page::State::Opened; }));
        Tap(PageNamed("MessagePage"), shown.type == MessageButtons::OK ? "btn_ok" : "btn_cancel");
        Wait(0.5);
        return shown;
    }
};

TEST_F(CouponTest, ACodePaysOnceAndARefusalSaysWhy) {
    CurrentUser& user = CurrentUser::main();
    const double gems = user[kGems];
    struct Case {
        std::string code;
        std::optional<Message> message;
        double paid;
    };
    // paid is the running total since the start, not the gain of one row: the last row stays at
    // 1000 because the second use adds nothing.
    const Case cases[] = {
        {"", InvalidateCouponMessage(), 0},
        // Sent as typed: with its spaces it is another code.
        {" EMBERWELCOME ", InvalidateCouponMessage(), 0},
        {"EMBERWELCOME", std::nullopt, 1000},
        {"EMBERWELCOME", CouponUsedMessage(), 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Redeem(c.code), c.message);
        EXPECT_EQ(user[kGems], gems + c.paid);
    }
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_1"), ToText(gems + 1000));
}

TEST_F(CouponTest, ClosingTheListMidwayStillPaysAndUnlocksIt) {
    const double gems = CurrentUser::main()[kGems];
    // Holds back the first coupon/use call, so that the list is closed while its reward is still
    // on the way.
    line().Inject(Fault::delay, 0, 1, "coupon/use");
    OpenCouponList();
    ASSERT_TRUE(WaitUntil([] { return PageNamed("CouponListPage")->state() == Page::State::Opened; }));
    Wait(0.5);
    Tap(PageNamed("CouponListPage"), "btn_reward");
    UIAssistant::main().CloseAll();

    // A code asked for while that one is on its way stays in its box, to be asked for again.
    OpenCouponCode();
    ASSERT_TRUE(WaitUntil([] { return PageNamed("CouponPage")->state() == Page::State::Opened; }));
    TextField& box = *PageNamed("CouponPage")->object().Find("if_coupon")->Get<TextField>();
    box.set_text("EMBERSPARK");
    Tap(PageNamed("CouponPage"), "btn_get");
    Wait(0.5);
    EXPECT_EQ(PageNamed("CouponPage")->state(), Page::State::Opened);
    EXPECT_EQ(box.text(), "EMBERSPARK");
    UIAssistant::main().CloseAll();
    ASSERT_TRUE(WaitUntil([gems] { return CurrentUser::main()[kGems] == gems + 1000; }));
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_1"), ToText(gems + 1000));

    OpenCouponList();
    ASSERT_TRUE(WaitUntil([] { return PageNamed("CouponListPage")->state() == Page::State::Opened; }));
    Wait(0.5);
    // A list opened after the payment must take touches again, though the one that asked was
    // closed before its answer came.
    EXPECT_TRUE(PageNamed("CouponListPage")->canvas_group->interactable);
}

}  // namespace
}  // namespace ember
