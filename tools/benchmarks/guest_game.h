// The game without pages, signed in as a guest on an embedded service in a folder of its own, on a clock that
// moves only with its frames. The player is either new or the veteran of tests/journeys/veteran.play.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
#include "backend/operator.h"
#include "base/files.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/flow/loading_state.h"
#include "game/server/back_end_assistant.h"
#include "tests/support/temporary_folder.h"

namespace ember {

class GuestGame {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit GuestGame(bool veteran) {
        Launch();
        if (!veteran) return;
        app_.reset();
        StoreVeteran();
        Launch();
    }
    GuestGame(const GuestGame&) = delete;

    void Step(bool draw = false) {
        now_ += kTicksPerSecond / kFramesPerSecond;
        app_->engine().Step(1.0 / kFramesPerSecond, draw);
    }

    // Steps frames until the routine, run on the gateway, has ended.
    void Run(Routine routine) {
        const RoutineHandle handle = BackEndAssistant::main().Start(std::move(routine));
        while (handle.running()) Step();
    }

private:
    void Launch() {
        app_.emplace(
            GameApp::Setup{
                .platform = {folder_.path(), BuiltContentFolder(), "", device_,
                             [](auto) { return platform::Answered(true); }},
                .clock = [this] { return std::chrono::milliseconds(now_ / kTicksPerMillisecond); }},
            *transport_);
        while (!Project::main().is_loaded) Step();
        Project::main().state_machine.Register(Project::SceneState::Login, std::make_unique<State>());
        Run(LoadGuest());
    }

    static Routine LoadGuest() {
        co_await BackEndAssistant::main().Login(LoginType::Guest);
        co_await ChartAssistant::main().SetupAsync();
        co_await LoadPlayer();
    }

    // The script is a list of "set TABLE COLUMN JSON", with comments and a final kill.
    void StoreVeteran() {
        backend::Operator service(folder_.path(), clock_);
        std::istringstream script(ReadFile(BuiltContentFolder().parent_path() / "veteran.play").value());
        for (std::string line; std::getline(script, line);) {
            std::string command, table, column, json;
            std::istringstream(line) >> command >> table >> column >> json;
            if (command == "set") service.SetColumn(service.LastPlayer(), table, column, json);
        }
    }

    TemporaryFolder folder_;
    Ticks now_ = ToTicks({2030, 1, 1, 9});
    std::function<Ticks()> clock_ = [this] { return now_; };
    std::unique_ptr<platform::Transport> transport_ = OpenService({.threading = platform::Threading::none,
                                                                   .data = folder_.path(),
                                                                   .content = BuiltContentFolder(),
                                                                   .utc_clock = clock_});
    platform::Device device_{clock_, [] { return Ticks{0}; }, [] { return true; }};
    std::optional<GameApp> app_;
};

}  // namespace ember
