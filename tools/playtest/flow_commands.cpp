// Commands that pass time and steer the script.
#include "base/numbers.h"
#include "base/text.h"
#include "engine/engine.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/paths.h"

namespace ember::playtest {
namespace {

constexpr double kPatienceSeconds = 60;

// Shown, and not part of a page that is still opening or already closing.
bool IsReady(Driver& driver, const std::string& path) {
    // Only the first match is judged, the same one that RequireShown would return.
    const std::vector<Object*> found = FindShown(path);
    return !found.empty() &&
           std::ranges::none_of(driver.game().ShownPages(), [&](const Game::ShownPage& page) {
               // A moving page holds back only what lies inside it; objects elsewhere stay ready.
               return !page.fully_open && IsWithin(*found.front(), *page.object);
           });
}

void Await(Driver& driver, double seconds, const std::function<bool()>& condition) {
    if (driver.WaitUntil(condition, seconds)) return;
    // WaitUntil gives false both for a quit and for a timeout, so the engine is asked which it
    // was.
    if (!Engine::main().running()) Fail("the game has quit");
    Fail("it did not happen in {} s", seconds);
}

void Until(Driver& driver, const Arguments& args) {
    Await(driver, args.NumberOr(1, kPatienceSeconds), [&] { return IsReady(driver, args[0]); });
}

void UntilGone(Driver& driver, const Arguments& args) {
    // An object that is fading out still counts as shown until it or a parent becomes inactive.
    Await(driver, args.NumberOr(1, kPatienceSeconds), [&] { return FindShown(args[0]).empty(); });
}

void UntilText(Driver& driver, const Arguments& args) {
    // The order matters: RequireShown throws when nothing matches, which would end the wait at
    // once, so IsReady has to hold first. The condition is tried before every frame, and no frame
    // runs between its two halves.
    Await(driver, kPatienceSeconds,
          [&] { return IsReady(driver, args[0]) && Contains(TextOf(RequireShown(args[0])), args[1]); });
}

void UntilEnabled(Driver& driver, const Arguments& args) {
    // An object without a control counts as enabled, so for such a path this waits no longer than
    // `until` does.
    Await(driver, args.NumberOr(1, kPatienceSeconds),
          [&] { return IsReady(driver, args[0]) && IsEnabled(RequireShown(args[0])); });
}

void UntilQuit(Driver& driver, const Arguments& args) {
    // Here the quit is the condition itself, so WaitUntil returns true and Await never reports it
    // as a failure.
    Await(driver, args.NumberOr(0, kPatienceSeconds), [] { return !Engine::main().running(); });
}

void IfShown(Driver& driver, const Arguments& args) {
    // What is on its way in or out gets the time to arrive.
    driver.WaitUntil([&] { return FindShown(args[0]).empty() || IsReady(driver, args[0]); },
                     kPatienceSeconds);
    // The result of the wait is ignored. If the object is absent the wait ends at once and nothing
    // runs; if it is still in motion after the full patience, the command runs all the same.
    if (!FindShown(args[0]).empty()) Commands::Run(driver, args[1]);
}

void Repeat(Driver& driver, const Arguments& args) {
    // A count of zero or less runs nothing, and a round that throws ends the rest.
    for (int i = Saturate(args.Number(0)); i > 0; --i) Commands::Run(driver, args[1]);
}

void Suspend(Driver& driver, const Arguments& args) {
    if (args.Number(0) < 0) Fail("time cannot run backwards");
    driver.Suspend(args.Number(0));
}

// The COMMAND of `if-shown` and `repeat` is one argument holding a whole command line, so these
// can nest. `quit` and `kill` only set the ending, which RunScript tests before it reads the next
// line.
const Commands kCommands{
    {"wait SECONDS", [](Driver& driver, const Arguments& args) { driver.Wait(args.Number(0)); }},
    {"until PATH [SECONDS]", Until},
    {"until-gone PATH [SECONDS]", UntilGone},
    {"until-text PATH TEXT", UntilText},
    {"until-enabled PATH [SECONDS]", UntilEnabled},
    {"until-quit [SECONDS]", UntilQuit},
    {"suspend SECONDS", Suspend},
    {"if-shown PATH COMMAND", IfShown},
    {"repeat COUNT COMMAND", Repeat},
    {"include FILE", [](Driver& driver, const Arguments& args) { driver.RunFile(args[0]); }},
    {"allow-errors", [](Driver& driver, const Arguments&) { driver.errors_allowed = true; }},
    {"quit", [](Driver& driver, const Arguments&) { driver.ending = Driver::Ending::quit; }},
    {"kill", [](Driver& driver, const Arguments&) { driver.ending = Driver::Ending::kill; }},
};

}  // namespace
}  // namespace ember::playtest
