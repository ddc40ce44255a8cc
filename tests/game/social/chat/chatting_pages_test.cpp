#include "game/social/chat/chatting_page.h"

#include <gmock/gmock.h>

#include "engine/canvas/widgets.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/hud/hud.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_tag.h"
#include "game/social/entry.h"
#include "platform/service/calls.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

using State = ChattingAssistant::ChatState;

class ChattingPagesTest : public PlayerTest {
protected:
    ChattingPagesTest() {
        Run([]() -> Routine {
            const ServerResponse named =
                co_await BackEndAssistant::main().Request(platform::calls::SetNickname("Ash"));
            EXPECT_TRUE(named.IsSuccess());
            CurrentUser::main().name = "Ash";
        }());
        Run(chat().SetupAsync());
        EXPECT_TRUE(WaitUntil([] { return chat().state == State::Connect; }));
    }

    static ChattingAssistant& chat() { return ChattingAssistant::main(); }

    void Run(Routine routine) {
        const RoutineHandle running = chat().Start(std::move(routine));
        ASSERT_TRUE(WaitUntil([&] { return !running.running(); }));
    }

    ChattingPage& OpenChat(std::vector<ChatMessage> shown) {
        chat().chatting_messages = std::move(shown);
        OpenPage<ChattingPage>(SafeAreaType::middle_safe_area);
        EXPECT_TRUE(WaitUntil([this] {
            const ChattingPage* page = Opened<ChattingPage>();
            return page && page->state() == Page::State::Opened &&
                   page->cells().size() == chat().chatting_messages.size();
        }));
        Wait(0.2);
        return *Opened<ChattingPage>();
    }

    // The texts of the block that the cell shows: its own or another player's.
    static std::string Shown(const ChattingCell& cell, std::string_view widget) {
        const Object* block = cell.object().Find("me");
        if (!block->active_self()) block = cell.object().Find("user");
        const Object* found = block->Find(widget);
        if (!found || !found->active_self()) return "(hidden)";
        const Text* text = found->Get<Text>();
        return text ? text->PlainText() : "(shown)";
    }

    // The dialog that shows, as title and text; it is closed.
    std::string Dialog() {
        const auto* page = dynamic_cast<const Page*>(PageNamed("MessagePage"));
        if (!WaitUntil([&] { return page->state() == Page::State::Opened; })) return "(none)";
        const std::string seen = page->object().Find("txt_title")->Get<Text>()->PlainText() + "|" +
                                 page->object().Find("txt_message")->Get<Text>()->PlainText();
        Press("MessagePage", "btn_ok");
        EXPECT_TRUE(WaitUntil([&] { return !page->IsOpen(); }));
        return seen;
    }
};

TEST_F(ChattingPagesTest, EveryMessageDrawsItsSenderAndTextLiterally) {
    struct Case {
        ChatMessage message;
        std::string nickname;
        std::string text;
        std::string date;
        std::string flag;
    };
    const Case cases[] = {
        // A well-formed tag, from someone whose nickname and text hold markup and a format.
        {{"<b>{0}</b>", "3,152,,PM 09:05,4,17#<color=red>hi</color> {1}"},
         "<b>{0}</b>",
         "<color=red>hi</color> {1}",
         "PM 09:05",
         "(shown)"},
        // The ban notice has no tag: drawn all the same, with no rank, time, tier or flag.
        {{"Bea", "You are banned"}, "- Bea", "You are banned", "(hidden)", "(hidden)"},
        // Unreadable fields and an unknown costume and country: the defaults.
        {{"Cy", "cat,x,,,zz,999#text"}, "- Cy", "text", "(hidden)", "(hidden)"},
        {{"Di", "#"}, "- Di", "", "(hidden)", "(hidden)"},
    };
    std::vector<ChatMessage> shown;
    for (const Case& c : cases) shown.push_back(c.message);
    ChattingPage& page = OpenChat(shown);
    ASSERT_EQ(page.cells().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ChattingCell& cell = *page.cells()[i];
        const Case& c = cases[i];
        EXPECT_NE(Shown(cell, "txt_nickname").find(c.nickname), std::string::npos) << i;
        EXPECT_EQ(Shown(cell, "txt_message"), c.text) << i;
        EXPECT_EQ(Shown(cell, "txt_date"), c.date) << i;
        EXPECT_EQ(Shown(cell, "img_flag"), c.flag) << i;
    }

    // A cell that showed a full tag and is filled again with an untagged message keeps nothing of the first.
    ChattingCell& reused = *page.cells()[0];
    chat().chatting_messages[0] = {"Bea", "You are banned"};
    reused.UpdateCell(0);
    EXPECT_EQ(Shown(reused, "txt_date"), "(hidden)");
    EXPECT_EQ(Shown(reused, "img_tier"), "(hidden)");
    EXPECT_EQ(Shown(reused, "txt_message"), "You are banned");
    EXPECT_EQ(reused.message().nickname, "Bea");

    // The player's own messages stand on the right and offer no block.
    chat().chatting_messages[1] = {"Ash", "1,0,,AM 09:00,0,0#mine"};
    ChattingCell& own = *page.cells()[1];
    own.UpdateCell(1);
    EXPECT_TRUE(own.object().Find("me")->active_self());
    EXPECT_FALSE(own.object().Find("user")->active_self());
    EXPECT_EQ(Shown(own, "txt_message"), "mine");

    // A change of language reaches the rank beside each sender at once.
    LocalizationAssistant::main().LearnLanguage(SystemLanguage::Korean);
    LocalizationAssistant::main().RequiredLocalizationKeys();
    EXPECT_EQ(Shown(*page.cells()[2], "txt_nickname"), Phrase("UI/Spec_up/info/rank", "-") + " Cy");
    EXPECT_EQ(Phrase("UI/Spec_up/info/rank", "-"), "-위");
}

TEST_F(ChattingPagesTest, AtFiftyTheOldestCellTakesTheNewestAndThePopUpKeepsItsMessage) {
    std::vector<ChatMessage> shown;
    for (int i = 0; i < 50; ++i) shown.push_back({"Bea", "1,0#m" + std::to_string(i)});
    ChattingPage& page = OpenChat(shown);
    const ChattingCell* oldest = page.cells().front().get();

    // The pop-up of the third cell, and then the list moves on under it.
    Tap(&page, "btn_block");
    ASSERT_TRUE(WaitUntil([] { return PageNamed("ChattingBlockPage")->state() == Page::State::Opened; }));
    chat().new_message.push_back({"Cy", "1,0#newest"});
    ASSERT_TRUE(WaitUntil([] { return chat().chatting_messages.back().nickname == "Cy"; }));
    Wait(0.2);

    ASSERT_EQ(page.cells().size(), 50u);
    EXPECT_EQ(page.cells().back().get(), oldest);
    EXPECT_EQ(Shown(*page.cells().back(), "txt_message"), "newest");
    EXPECT_EQ(Shown(*page.cells().front(), "txt_message"), "m1");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(page.cells()[i]->message().message, chat().chatting_messages[i].message) << i;
        EXPECT_EQ(page.cells()[i]->object().SiblingIndex(), i) << i;
    }
    const Object& popup = PageNamed("ChattingBlockPage")->object();
    EXPECT_EQ(popup.Find("user/txt_message")->Get<Text>()->PlainText(), "m0");
}

}  // namespace
}  // namespace ember

namespace ember {
namespace {

TEST_F(ChattingPagesTest, RefusedBlocksAndUnblocksAreTold) {
    // Nobody of that name plays here, so the service refuses.
    ChattingPage& page = OpenChat({{"Ghost", "1,0#boo"}});
    Tap(&page, "btn_block");
    Press("ChattingBlockPage", "btn_block");
    EXPECT_EQ(Dialog(),
              Phrase("UI/chat/block_fail/title") + "|Ghost\n" + Phrase("UI/chat/block_fail/msg", "Ghost"));
    EXPECT_FALSE(PageNamed("ChattingBlockPage")->IsOpen());
    EXPECT_TRUE(chat().block_user.empty());
    EXPECT_EQ(chat().chatting_messages.size(), 1u);

    // One already listed is told so at once.
    chat().block_user = {"Ghost"};
    Tap(&page, "btn_block");
    Press("ChattingBlockPage", "btn_block");
    EXPECT_EQ(Dialog(),
              Phrase("UI/chat/block_fail/title") + "|Ghost\n" + Phrase("UI/chat/block_fail/msg", "Ghost"));

    // Unblocking all where every unblock fails keeps them and says so, naming them.
    chat().block_user = {"Ghost", "<b>Phantom</b>"};
    Press("ChattingPage", "btn_unblock");
    Press("ChattingBlockUserPage", "btn_all");
    EXPECT_EQ(Dialog(), Phrase("UI/chat/unblock_fail/title") + "|" +
                            Phrase("UI/chat/unblock_fail/msg", "<b>Phantom</b>, Ghost"));
    EXPECT_EQ(chat().block_user, (std::vector<std::string>{"Ghost", "<b>Phantom</b>"}));
    Press("ChattingBlockUserPage", "btn_unblock");
    EXPECT_EQ(Dialog(),
              Phrase("UI/chat/unblock_fail/title") + "|" + Phrase("UI/chat/unblock_fail/msg", "Ghost"));
}

TEST_F(ChattingPagesTest, ALateBlockAnswerLeavesAPopUpOpenedSinceAlone) {
    ChattingPage& page = OpenChat({{"Ghost", "1,0#boo"}});
    // The first two tries are lost, so the answer comes half a minute on, after the pop-up has let go.
    line().Inject(Fault::drop_request, 0, 2, "chat/block");
    Tap(&page, "btn_block");
    Press("ChattingBlockPage", "btn_block");
    // The pop-up lets go of the slow block, and is opened again for the same message.
    ASSERT_TRUE(WaitUntil([] { return !PageNamed("ChattingBlockPage")->IsOpen(); }, 30));
    Tap(&page, "btn_block");
    ASSERT_TRUE(WaitUntil([] { return PageNamed("ChattingBlockPage")->state() == Page::State::Opened; }));

    // The first block's answer is told when it comes, and the new pop-up stays.
    ASSERT_TRUE(WaitUntil([] { return UIAssistant::main().pages().contains("MessagePage"); }));
    EXPECT_EQ(Dialog(),
              Phrase("UI/chat/block_fail/title") + "|Ghost\n" + Phrase("UI/chat/block_fail/msg", "Ghost"));
    EXPECT_TRUE(PageNamed("ChattingBlockPage")->IsOpen());
    const Object& popup = PageNamed("ChattingBlockPage")->object();
    EXPECT_EQ(popup.Find("user/txt_message")->Get<Text>()->PlainText(), "boo");
}

TEST_F(ChattingPagesTest, ARefusedChannelChangeEndsNotConnected) {
    ChattingPage& page = OpenChat({});
    line().Inject(Fault::refuse, 0, FaultTransport::kAll, "chat/join");
    Press("ChattingPage", "btn_select");
    ASSERT_TRUE(WaitUntil([] { return PageNamed("ChannelSelectPage")->state() == Page::State::Opened; }));
    Wait(0.5);
    // The joined channel is the first; the second is another.
    auto cells = PageNamed("ChannelSelectPage")->object().GetAllInChildren<Button>();
    std::erase_if(cells, [](const Button* button) { return button->object().name != "btn_channel"; });
    ASSERT_GE(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->interactable());
    cells[1]->Click();
    ASSERT_TRUE(WaitUntil([] { return chat().state == State::Disconnect; }));
    Wait(0.5);
    EXPECT_TRUE(page.object().Find("btn_connect")->active_self());
    EXPECT_FALSE(page.object().Find("btn_send")->active_self());
    EXPECT_FALSE(page.object().Find("loading")->active_self());
    EXPECT_EQ(page.object().Find("txt_place_holder")->Get<Text>()->PlainText(), Phrase("UI/chat/join/fail"));

    // The connect button joins the language's channel again.
    line().Inject(Fault::none);
    Press("ChattingPage", "btn_connect");
    ASSERT_TRUE(WaitUntil([&] { return page.object().Find("btn_send")->active_self(); }));
    EXPECT_EQ(chat().selected_channel->alias, "English 1");
    EXPECT_EQ(page.object().Find("txt_channel")->Get<Text>()->PlainText(), Phrase("UI/chat/ch", "English 1"));

    // A channel's name is the service's text, and is drawn as it stands.
    chat().selected_channel->alias = "<b>Tide</b>";
    page.Refresh();
    EXPECT_EQ(page.object().Find("txt_channel")->Get<Text>()->PlainText(),
              Phrase("UI/chat/ch", "<b>Tide</b>"));
}

// The ticker over the floor: with nothing to show, only its button is left, and the next message brings
// back its backing.
TEST_F(ChattingPagesTest, AnEmptyTickerLeavesOnlyItsButton) {
    StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
    OpenPage<Hud>(SafeAreaType::hud_safe_area);
    chat().chatting_messages.clear();
    const Ref<Page> bar = OpenChattingBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->state() == Page::State::Opened; }));
    const auto pill = [&] { return bar->object().Find("bg_parent")->Get<Image>()->color.a; };
    EXPECT_EQ(pill(), 0);
    EXPECT_TRUE(bar->object().Find("btn_open")->active());

    chat().chatting_messages.push_back({"Bea", "1,0,,AM 09:00,0,0#hello"});
    chat().receive.Raise();
    EXPECT_GT(pill(), 0);
    EXPECT_THAT(bar->object().Find("txt_chat")->Get<Text>()->text(), testing::HasSubstr("hello"));
}

// The strip is slim enough to lie under the fighters' feet, and its touch still takes a whole finger.
TEST_F(ChattingPagesTest, TheTickerTakesAWholeFingerOverItsSlimStrip) {
    StageSettingDesign::selected = &ChartAssistant::main().stage_setting.front();
    OpenPage<Hud>(SafeAreaType::hud_safe_area);
    const Ref<Page> bar = OpenChattingBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(WaitUntil([&] { return bar->state() == Page::State::Opened; }));
    UpdateLayouts();
    const Rect touch = RectOf(*bar->object().Find("btn_bar")).WorldRect();
    const Rect strip = RectOf(*bar->object().Find("bg_parent")).WorldRect();
    const Rect anchor = RectOf(*UIAssistant::main().FindOpen<Hud>()->object().Find("chatting")).WorldRect();
    EXPECT_GE(touch.max.y - touch.min.y, 96);
    EXPECT_NEAR(strip.min.y, anchor.min.y, 0.5);
    EXPECT_NEAR(strip.max.y, anchor.max.y, 0.5);
    EXPECT_NEAR(touch.min.y, strip.min.y, 0.5);
}

}  // namespace
}  // namespace ember
