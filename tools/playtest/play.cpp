/*
 * Runs one script against a game that the caller's factory builds, and turns the outcome into an
 * exit code. Main parses the arguments and reports what fails during setup; Play builds the clock,
 * the screen, the game and the driver in that order, runs the script, then saves the clock and
 * shuts down.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "engine/render/screen.h"
#include "tools/playtest/driver.h"

namespace ember::playtest {
namespace {

int ExitCode(bool errors_allowed) {
    if (errors_allowed || LoggedErrorCount() == 0) return 0;
    fmt::print(stderr, "The run logged {} error(s).\n", LoggedErrorCount());
    return 1;
}

int Play(const Options& options, const GameFactory& make_game) {
    SimulatedClock clock(options.service_data, options.time);
    // A script copies and pastes, but leaves the desktop's clipboard alone.
    Clipboard::KeepPrivate();
    Screen::main().Resize(options.size.width, options.size.height);
    std::unique_ptr<Game> game = make_game(options, clock);
    Driver driver(*game, clock, options.seed, std::cout);
    driver.service_folder = options.service_data;
    driver.shots_folder = options.shots;
    try {
        if (options.script == "-") {
            driver.RunScript(std::cin, "standard input", ".");
        } else {
            driver.RunFile(options.script);
        }
    } catch (const std::exception& error) {
        // Caught here and not left to Main, because the page names can only be asked for while the
        // driver and its game still exist.
        fmt::print(stderr, "{}\nOpen pages: {}\n", error.what(), fmt::join(driver.PageNames(), ", "));
        clock.Save();
        return 1;
    }

    clock.Save();
    // Leaves without Quit or destructors, like a process that is killed. The clock has to be saved
    // before this, since nothing after it runs.
    if (driver.ending == Driver::Ending::kill) std::_Exit(ExitCode(driver.errors_allowed));
    // Quit and the game's destructor come before the errors are counted, so an error logged while
    // shutting down still fails the run.
    Engine::main().Quit();
    game.reset();
    return ExitCode(driver.errors_allowed);
}

}  // namespace

int Main(int argc, const char* const* argv, const GameFactory& make_game) {
    const auto parsed = ParseOptions(argc, argv);
    if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
    try {
        return Play(std::get<Options>(parsed), make_game);
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberstride-playtest: {}\n", error.what());
        return 1;
    }
}

}  // namespace ember::playtest
