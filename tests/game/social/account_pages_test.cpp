/*
 * Drives the nickname, account link, review and advertisement pages by typing into fields and
 * pressing named buttons, then compares the player's state with what the service holds. A fault is
 * injected for a single operation, account/check-nickname for the check or account/nickname for
 * the save that follows it, which places the failure at one step of a rename. The rename tests
 * hold that the name and its price go together: both change or neither does.
 */
#include <nlohmann/json.hpp>

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/entry.h"
#include "game/social/nickname/nick_name_page.h"
#include "game/ui/controls.h"
#include "game/ui/message/message_queue.h"
#include "platform/platform.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class AccountPagesTest : public PlayerTest {
protected:
    static void Type(const std::string& page, std::string_view field, std::string_view text) {
        PageNamed(page)->object().Find(field)->Get<TextField>()->set_text(text);
    }

    void Rename(std::string_view name) {
        Type("NickNamePage", "if_nickname", name);
        Press("NickNamePage", "btn_change");
    }

    static Price NicknamePrice() {
        const DefaultValueDesign& row = ChartAssistant::main().default_value.At(1);
        return {row.purchase_id, static_cast<double>(row.purchase_count)};
    }

    // What the service holds of an amount, by the player's gamer id or nickname.
    double StoredAmount(const std::string& player, ItemID item) const {
        const auto row = nlohmann::json::parse(Operator().ReadRow(player, "user_inventory"));
        // A missing entry reads as -1, because 0 would pass for an amount that was spent to the
        // end.
        return row.value(Format("i_{0}", static_cast<int>(item)), -1.0);
    }

    // Another player signs up, beside the game, and takes the name.
    void TakeName(const std::string& nickname) const {
        // Goes to service() itself and not through line(), so the delay set for the player's save
        // does not hold up the rival's.
        const auto send = [this](std::string operation, std::string token, const nlohmann::json& body) {
            return service()
                .Send({std::move(operation), std::move(token), 1, body.dump()}, std::chrono::seconds(5))
                .get();
        };
        const protocol::Reply guest =
            send("guest/sign-up", "", {{"id", "rival"}, {"password", "the rival's own secret"}});
        const std::string token = nlohmann::json::parse(guest.body).value("token", "");
        ASSERT_EQ(send("account/nickname", token, {{"nickname", nickname}}).status, 204);
    }
};

TEST_F(AccountPagesTest, ANameTakenWhileItsSaveWasOnItsWayIsNotPaidFor) {
    CurrentUser& user = CurrentUser::main();
    const Price price = NicknamePrice();
    // One more than the price: a single payment leaves exactly 1, so a missing charge and a double
    // one both show.
    user.Set(price.item, price.amount + 1);
    const std::string first = user.name;
    // Read before TakeName, whose sign-up makes the rival the last player.
    const std::string player = Operator().LastPlayer();
    OpenNickNameChange();

    // The check finds the name free, and a rival takes it before the save that pays for it arrives.
    line().Inject(Fault::delay, 0, 1, "account/nickname");
    Rename("Other");
    // The save has to be still under way here; had it ended, the rival would come too late to
    // cause the conflict.
    ASSERT_FALSE(BackEndAssistant::main().Renamed().ready());
    TakeName("Other");
    ASSERT_TRUE(WaitUntil([] { return !MessageQueue::main().waiting().empty(); }));
    EXPECT_EQ(MessageQueue::main().waiting().front().message, NickNameDuplicationMessage());
    Press("MessagePage", "btn_ok");
    EXPECT_EQ(user.name, first);
    EXPECT_EQ(user[price.item], price.amount + 1);
    // The stored amount is compared only once the service has confirmed all changes; before that
    // it could still be an older one.
    ASSERT_TRUE(WaitUntil([] { return !BackEndAssistant::main().HasUnconfirmedChanges(); }));
    EXPECT_EQ(StoredAmount(player, price.item), price.amount + 1);

    // The page is there again, and another name is paid for once.
    Rename("Third");
    EXPECT_EQ(user.name, "Third");
    EXPECT_EQ(user[price.item], 1);
    ASSERT_TRUE(WaitUntil([] { return !BackEndAssistant::main().HasUnconfirmedChanges(); }));
    EXPECT_EQ(StoredAmount(player, price.item), 1);
    EXPECT_EQ(Operator().Nickname(player), "Third");

    // The 1 that is left does not cover the price, so this rename changes nothing.
    OpenNickNameChange();
    Rename("Fourth");
    EXPECT_EQ(user.name, "Third");
}

TEST_F(AccountPagesTest, APaidNameThatCannotReachTheServiceIsStoredOnceItCan) {
    CurrentUser& user = CurrentUser::main();
    const Price price = NicknamePrice();
    user.Set(price.item, price.amount);
    OpenNickNameChange();
    // Only the save is cut off. The check before it still gets through, so the name counts as free
    // and the rename goes ahead.
    line().Inject(Fault::offline, 0, FaultTransport::kAll, "account/nickname");
    Rename("Other");
    // The page does not wait for the service.
    ASSERT_TRUE(WaitUntil([] { return !MessageQueue::main().waiting().empty(); }));
    EXPECT_EQ(MessageQueue::main().waiting().front().message, NetworkNotWorkMessage());
    Press("MessagePage", "btn_ok");
    EXPECT_EQ(Opened<NickNamePage>(), nullptr);
    EXPECT_NE(user.name, "Other");

    line().Inject(Fault::none);
    // No button is pressed again: the rename goes through by itself once the connection is back.
    ASSERT_TRUE(WaitUntil([&] { return user.name == "Other"; }));
    EXPECT_EQ(user[price.item], 0);
    EXPECT_EQ(StoredNickname(), "Other");
    EXPECT_EQ(StoredAmount(Operator().LastPlayer(), price.item), 0);
}

TEST_F(AccountPagesTest, ANameThatDidNotReachTheServiceIsNotCalledTaken) {
    const Price price = NicknamePrice();
    CurrentUser::main().Set(price.item, price.amount);
    // Any answer that refuses the name still says it is taken.
    for (const Fault fault : {Fault::offline, Fault::drop_request, Fault::refuse}) {
        SCOPED_TRACE(static_cast<int>(fault));
        OpenNickNameChange();
        // Here the check fails, so neither the save nor the payment may be reached.
        line().Inject(fault, 0, FaultTransport::kAll, "account/check-nickname");
        Rename("Other");
        // A request that never arrives is given up on only at the gateway's bound.
        if (fault == Fault::drop_request) Wait(BackEndAssistant::kAnswerLimit.count());
        ASSERT_TRUE(WaitUntil([] { return !MessageQueue::main().waiting().empty(); }));
        EXPECT_EQ(MessageQueue::main().waiting().front().message,
                  fault == Fault::refuse ? NickNameDuplicationMessage() : NetworkNotWorkMessage());
        // Cleared before the page is closed and opened again, so that each round begins on a
        // working connection.
        line().Inject(Fault::none);
        Press("MessagePage", "btn_ok");
        Press("NickNamePage", "btn_close");
    }
    EXPECT_NE(CurrentUser::main().name, "Other");
    // The player held exactly the price, so a wrong payment in any of the three rounds would show
    // here.
    EXPECT_EQ(CurrentUser::main()[price.item], price.amount);
}

TEST_F(AccountPagesTest, ASlangWordAnywhereInTheNameIsRefusedAndCaseCounts) {
    LocalizationAssistant::main().slang = {"ash", "灰"};
    // The flag is true for a name that passes. Cashier is refused for the ash inside it, while
    // Ashen passes because its capital A does not match.
    const std::pair<const char*, bool> cases[] = {{"ashen", false}, {"Cashier", false}, {"rash", false},
                                                  {"灰色", false},  {"Ashen", true},    {"ember", true}};
    for (const auto& [name, clean] : cases)
        EXPECT_EQ(NickNameController::CheckSlangNickname(name), clean) << name;
}

TEST_F(AccountPagesTest, ACancelledLinkKeepsTheGuestAndAFinishedOneIsReported) {
    int links = 0;
    OpenAccountLink([&] { ++links; });
    Press("LoginPage", "btn_google");
    Press("SandboxIdentityPage", "btn_close");
    EXPECT_EQ(CurrentUser::main().device.login_type, LoginType::Guest);
    EXPECT_EQ(links, 0);

    OpenAccountLink([&] { ++links; });
    Press("LoginPage", "btn_google");
    Type("SandboxIdentityPage", "if_address", "hero@example.org");
    Type("SandboxIdentityPage", "if_passphrase", "a long passphrase");
    Press("SandboxIdentityPage", "btn_confirm");
    EXPECT_EQ(CurrentUser::main().device.login_type, LoginType::Google);
    // Both callbacks raise the same counter, so 1 also shows that the cancelled link's callback
    // was not called late.
    EXPECT_EQ(links, 1);
}

TEST_F(AccountPagesTest, OnlyGoingThroughTheReviewIsRemembered) {
    Project::main().Start(AskForReview());
    Press("ReviewPage", "btn_close");
    EXPECT_FALSE(CurrentUser::main().review());

    Project::main().Start(AskForReview());
    Press("ReviewPage", "btn_review");
    Press("SandboxReviewPage", "btn_confirm");
    EXPECT_EQ(Stored(PlayerTable::user_profile, "review"), "1");
}

TEST_F(AccountPagesTest, AnAdvertisementPaysOnlyAtItsEndAndOutlastsAChangeOfLevel) {
    std::vector<bool> answers;
    const auto show = [&] {
        platform::Current().prompts.advertisement(5, [&](bool finished) { answers.push_back(finished); });
    };
    show();
    // Closes the pages while the 5 seconds run: after 4 there is no answer yet, and after 6 there
    // is one.
    UIAssistant::main().CloseAll();
    Wait(4);
    EXPECT_TRUE(answers.empty());
    Wait(2);

    show();
    Press("SandboxAdPage", "btn_close");
    // Waits past the full 5 seconds, so a second answer from the advertisement that was closed
    // early would show in the list.
    Wait(6);
    EXPECT_EQ(answers, (std::vector{true, false}));
}

}  // namespace
}  // namespace ember
