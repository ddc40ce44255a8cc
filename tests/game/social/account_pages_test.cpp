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
};

TEST_F(AccountPagesTest, OnlyAStoredNicknameIsPaidFor) {
    CurrentUser& user = CurrentUser::main();
    const DefaultValueDesign& price = ChartAssistant::main().default_value.At(1);
    user.Set(price.purchase_id, price.purchase_count + 1);
    OpenNickNameChange();

    // The check passes, and the change itself is refused.
    line().Inject(Fault::refuse, 1, 1);
    Rename("Other");
    Press("MessagePage", "btn_ok");
    EXPECT_NE(user.name, "Other");
    EXPECT_EQ(user[price.purchase_id], price.purchase_count + 1);

    Rename("Other");
    EXPECT_EQ(user.name, "Other");
    EXPECT_EQ(user[price.purchase_id], 1);

    OpenNickNameChange();
    Rename("Third");
    EXPECT_EQ(user.name, "Other");
}

TEST_F(AccountPagesTest, ANameThatDidNotReachTheServiceIsNotCalledTaken) {
    const DefaultValueDesign& price = ChartAssistant::main().default_value.At(1);
    CurrentUser::main().Set(price.purchase_id, price.purchase_count);
    // Any answer that refuses the name still says it is taken.
    for (const Fault fault : {Fault::offline, Fault::drop_request, Fault::refuse}) {
        SCOPED_TRACE(static_cast<int>(fault));
        OpenNickNameChange();
        line().Inject(fault, 0, FaultTransport::kAll, "account/nickname");
        Rename("Other");
        // A request that never arrives is given up on only at the gateway's bound.
        if (fault == Fault::drop_request) Wait(BackEndAssistant::kAnswerLimit.count());
        ASSERT_TRUE(WaitUntil([] { return !MessageQueue::main().waiting().empty(); }));
        EXPECT_EQ(MessageQueue::main().waiting().front().message,
                  fault == Fault::refuse ? NickNameDuplicationMessage() : NetworkNotWorkMessage());
        line().Inject(Fault::none);
        Press("MessagePage", "btn_ok");
        Press("NickNamePage", "btn_close");
    }
    EXPECT_NE(CurrentUser::main().name, "Other");
    EXPECT_EQ(CurrentUser::main()[price.purchase_id], price.purchase_count);
}

TEST_F(AccountPagesTest, ASlangWordAnywhereInTheNameIsRefusedAndCaseCounts) {
    LocalizationAssistant::main().slang = {"ash", "灰"};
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
    UIAssistant::main().CloseAll();
    Wait(4);
    EXPECT_TRUE(answers.empty());
    Wait(2);

    show();
    Press("SandboxAdPage", "btn_close");
    Wait(6);
    EXPECT_EQ(answers, (std::vector{true, false}));
}

}  // namespace
}  // namespace ember
