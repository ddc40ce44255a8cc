/*
 * Plays the start-up through its screens in fixed steps, pressing at most one button a step, until
 * the play state begins. StorePlayer builds on that to leave a killed game with a known gem count
 * in the service's records, and ExpectStoredPlayer looks for that player after a later start. The
 * two therefore belong in that order, with a new start between them.
 */
#include "tests/game/flow/start_up_fixture.h"

#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

constexpr double kLongFrame = 0.25;
// Counted in played time: 3600 / 0.25 allows 14400 steps before a start is given up as stuck.
constexpr double kPatienceSeconds = 3600;

bool IsInGame() {
    // Relies on the order of SceneState: Infinity and whatever is declared with a higher value
    // count as in game.
    return Project::main().state_machine.CurrentKey() >= Project::SceneState::Infinity;
}

// Null both for a page that is not in the map and for one that is there in any state but Opened.
Page* Opened(const std::string& page) {
    const auto& pages = UIAssistant::main().pages();
    const auto found = pages.find(page);
    return found != pages.end() && found->second->state() == Page::State::Opened ? found->second.get()
                                                                                 : nullptr;
}

// False unless it is there to be pressed, on a page that is fully open.
bool Press(const std::string& page, std::string_view button) {
    Button* found = Opened(page) ? Opened(page)->object().Find(button)->Get<Button>() : nullptr;
    if (!found || !found->visible() || !found->IsInteractable()) return false;
    found->Click();
    return true;
}

void Type(const std::string& page, std::string_view field, std::string_view text) {
    // Does nothing while the page is not open, which lets TakeTheWayOn call it on every step.
    if (Opened(page)) Opened(page)->object().Find(field)->Get<TextField>()->set_text(text);
}

}  // namespace

void StartUpTest::TakeTheWayOn() {
    // The frontmost first.
    constexpr std::pair<const char*, const char*> kWaysOn[] = {
        {"MessagePage", "btn_ok"},      {"PolicyPage", "btn_agree"}, {"LoginPage", "btn_guest"},
        {"NickNamePage", "btn_create"}, {"TitlePage", "btn_touch"},  {"SkipPage", "btn_confirm"},
        {"IntroPage", "btn_skip"}};
    // Counts calls that find the page open, so a message that stayed open over two steps would
    // count twice.
    if (Opened("MessagePage")) ++messages_seen_;
    // The name goes in before the loop, which may press btn_create in this same call.
    Type("NickNamePage", "if_nickname", kNickname);
    for (const auto& [page, button] : kWaysOn) {
        // One press a call, so the pages get a step to react before the next button is tried.
        if (Press(page, button)) return;
    }
}

testing::AssertionResult StartUpTest::PlayUntilInGame(platform::Transport& transport) {
    LaunchOver(transport);
    for (double played = 0; played < kPatienceSeconds; played += kLongFrame) {
        Step(kLongFrame);
        if (IsInGame()) return testing::AssertionSuccess();
        TakeTheWayOn();
        // The same transport is used again, so the faults and counts it carries run on across the
        // relaunch.
        if (!Engine::main().running()) LaunchOver(transport);
    }
    return testing::AssertionFailure()
           << "stuck in state " << static_cast<int>(Project::main().state_machine.CurrentKey());
}

void StartUpTest::StorePlayer(platform::Transport& transport) {
    ASSERT_TRUE(PlayUntilInGame(transport));
    // Only what the service has confirmed survives the kill.
    const BackEndAssistant& gateway = BackEndAssistant::main();
    for (double played = 0; played < kPatienceSeconds && gateway.HasUnconfirmedChanges();
         played += kLongFrame) {
        Step(kLongFrame);
    }
    Kill();
    stored_player_ = Operator().LastPlayer();
    // Written after the kill, so the running game cannot save its own count over it.
    Operator().SetColumn(stored_player_, "user_inventory", "i_1", std::to_string(kStoredGems));
}

void StartUpTest::ExpectStoredPlayer() {
    EXPECT_EQ(Operator().LastPlayer(), stored_player_);
    EXPECT_EQ(CurrentUser::main().name, kNickname);
    EXPECT_EQ(CurrentUser::main()[ItemID::cash], kStoredGems);
    // The page must be missing from the map altogether; a closed one would fail too.
    EXPECT_FALSE(UIAssistant::main().pages().contains("NickNamePage"));
    EXPECT_FALSE(UIAssistant::main().pages().contains("IntroPage"));
}

}  // namespace ember
