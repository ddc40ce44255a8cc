// emberstride-playtest: the game without a window, driven by a script.
#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
#include "backend/operator.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/ticks.h"
#include "game/shop/videos/thumbnails.h"
#include "game/ui/message/message_queue.h"
#include "game/ui/ui_assistant.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/fault_transport.h"

namespace ember::playtest {
namespace {

// The game as the script's driver sees it. Requests go from the game through faults_, which can
// disturb them, to service_, and one simulated clock feeds the service, the device and the
// client's time-outs. The operator works beside them on the embedded service's data folder.
class PlayedGame final : public Game {
public:
    // Keeps references to both arguments, which must outlive it. The service's seed is mixed with
    // the simulated time, so runs that start at different times give it different seeds, while the
    // game's own seed is the option unchanged.
    PlayedGame(const Options& options, const SimulatedClock& clock)
        : options_(options),
          utc_now_([&clock] { return clock.UtcNow(); }),
          service_(
              OpenService({options.server, platform::Threading::none, options.service_data, options.content,
                           utc_now_, options.seed ^ static_cast<uint64_t>(clock.UtcNow())})),
          faults_(*service_, Milliseconds()),
          app_({.platform = PlatformSetup(), .clock = Milliseconds(), .seed = options.seed}, faults_) {
        // In the body, because pictures_fail_ is declared after app_ and does not exist while app_
        // is being built.
        ServePictures();
    }

    void SetPicturesFail(bool fail) { pictures_fail_->store(fail); }
    void SetLinksFail(bool fail) { *links_fail_ = fail; }

    // A page that is not in the Opened state is listed too, with false beside it.
    std::vector<ShownPage> ShownPages() const override {
        std::vector<ShownPage> shown;
        for (const Page* page : UIAssistant::main().main_canvas->GetAllInChildren<Page>()) {
            shown.push_back({&page->object(), page->state() == Page::State::Opened});
        }
        return shown;
    }

    // Decides by the page around the control. On QuitMessagePage only btn_ok counts, on
    // VersionCheckPage any control does. A MessagePage is judged by the first waiting message:
    // kind quit makes every control count, kind insistent only btn_cancel. A control outside any
    // page gets an empty page name and so false.
    bool ConfirmsQuit(const Object& control) const override {
        const Page* page = control.GetInParents<Page>();
        const std::string name = page ? page->object().name : "";
        if (name == "QuitMessagePage" || name == "ServerStatePage") return control.name == "btn_ok";
        if (name == "VersionCheckPage") return true;
        const auto& messages = MessageQueue::main().waiting();
        if (name != "MessagePage" || messages.empty()) return false;
        const Message::Kind kind = messages.front().message.kind;
        return kind == Message::Kind::quit ||
               (kind == Message::Kind::insistent && control.name == "btn_cancel");
    }

    std::string Row(const std::string& table) override { return Operator().ReadRow(Player(), table); }

    void SetColumn(const std::string& table, const std::string& column, const std::string& json) override {
        Operator().SetColumn(Player(), table, column, json);
    }

    void SendMail(const std::string& title, int goods_id, double count) override {
        Operator().SendMail(Player(), {title, title, {goods_id, count}});
    }

    void SetFault(const std::string& kind, int skip, std::optional<int> count) override {
        // The kind may carry an argument after a colon: for "a:b" the fault is looked up as a, and
        // b is passed to Inject. Without a count, kAll is passed.
        const std::vector<std::string> parts = Split(kind, ':');
        const auto fault = FaultTransport::FindFault(parts[0]);
        if (!fault) Fail("there is no fault {}", kind);
        faults_.Inject(*fault, skip, count.value_or(FaultTransport::kAll), parts.size() > 1 ? parts[1] : "");
    }

    // Made on first use and then kept. Row, SetColumn, SendMail and the operator commands all come
    // through here, so with a server address in the options they fail with this message.
    backend::Operator& Operator() {
        if (!options_.server.empty()) Fail("this needs the embedded service");
        if (!operator_) operator_.emplace(options_.service_data, utc_now_);
        return *operator_;
    }
    std::string Player() { return Operator().LastPlayer(); }

private:
    // The game draws the videos' pictures itself; here they may also be missing, as if a download failed.
    void ServePictures() {
        // Holds its own share of the flag: pictures_fail_ is destroyed before app_, and the source
        // may still be set then.
        const auto serve = [fail = pictures_fail_](const std::string& url, const auto&) {
            if (fail->load()) return platform::PictureDownloads::Picture();
            return DrawnThumbnail(url);
        };
        platform::Current().pictures.set_source(serve, true);
    }

    // Whole milliseconds of simulated time, so time-outs run with the script's clock and not with
    // real time.
    platform::ServiceClient::Clock Milliseconds() const {
        return [now = utc_now_] { return std::chrono::milliseconds(now() / kTicksPerMillisecond); };
    }

    // Called while app_ is being built, so it may read only members declared before app_, as
    // options_, utc_now_, links_fail_ and faults_ are.
    platform::PlatformSetup PlatformSetup() {
        const Ticks offset = options_.utc_offset_minutes * kTicksPerMinute;
        const platform::Device device{.utc_now = utc_now_,
                                      .utc_offset = [offset] { return offset; },
                                      .reachable = [this] { return !faults_.IsOffline(); },
                                      .system_language = options_.language,
                                      .model = "Playtest"};
        // As if a browser opened the link, or as if none was installed.
        const auto log_link = [fail = links_fail_](const std::string& url) {
            LogInfo("opening {}", url);
            return platform::Answered(!*fail);
        };
        return {options_.data, options_.content, options_.server, device, log_link};
    }

    const Options& options_;
    std::function<Ticks()> utc_now_;
    // Before the game, whose platform reads it.
    std::shared_ptr<bool> links_fail_ = std::make_shared<bool>(false);
    // The order of these three matters: faults_ wraps *service_, and app_ talks through faults_.
    // Members are destroyed in reverse, so the game goes before the transports it uses.
    std::unique_ptr<platform::Transport> service_;
    FaultTransport faults_;
    GameApp app_;
    std::optional<backend::Operator> operator_;
    std::shared_ptr<std::atomic<bool>> pictures_fail_ = std::make_shared<std::atomic<bool>>(false);
};

// The cast is unchecked; it holds because the factory in main makes nothing but a PlayedGame.
PlayedGame& GameOf(Driver& driver) {
    return static_cast<PlayedGame&>(driver.game());
}

// What the operator of the embedded service can do.
const Commands kOperatorCommands{
    {"maintenance on|off",
     [](Driver& driver, const Arguments& args) { GameOf(driver).Operator().SetMaintenance(args.IsOn(0)); }},
    {"ban", [](Driver& driver,
               const Arguments&) { GameOf(driver).Operator().SetBanned(GameOf(driver).Player(), true); }},
    {"chat-ban",
     [](Driver& driver, const Arguments&) {
         GameOf(driver).Operator().SetChatBanned(GameOf(driver).Player(), true);
     }},
    {"latest-version VERSION",
     [](Driver& driver, const Arguments& args) { GameOf(driver).Operator().SetLatestVersion(args[0]); }},
    {"expire-tokens", [](Driver& driver, const Arguments&) { GameOf(driver).Operator().ExpireTokens(); }},
    // Mails the ranking's rewards, empties it, and refuses its scores for that long.
    {"reset-ranking COLUMN MINUTES",
     [](Driver& driver, const Arguments& args) {
         GameOf(driver).Operator().ResetRanking(args[0],
                                                static_cast<Ticks>(args.Number(1) * kTicksPerMinute));
     }},
};

// For pictures and links only the exact word fail turns the failure on; any other word, ok
// included, turns it off.
const Commands kGameCommands{
    {"change-scene", [](Driver&, const Arguments&) { Project::RunMainStage(); }},
    // Whether the pictures of the videos can be downloaded.
    {"pictures ok|fail",
     [](Driver& driver, const Arguments& args) { GameOf(driver).SetPicturesFail(args[0] == "fail"); }},
    // Whether the device can open links, or has nothing to open them with.
    {"links ok|fail",
     [](Driver& driver, const Arguments& args) { GameOf(driver).SetLinksFail(args[0] == "fail"); }},
    // For the rest of the run no tour of a newly opened content comes up, for journeys about something else.
    {"tours off", [](Driver&, const Arguments&) { UIAssistant::main().run_tutorial = false; }},
};

}  // namespace
}  // namespace ember::playtest

int main(int argc, char** argv) {
    using namespace ember::playtest;
    return Main(argc, argv, [](const Options& options, const SimulatedClock& clock) {
        return std::make_unique<PlayedGame>(options, clock);
    });
}
