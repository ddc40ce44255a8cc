/*
 * Plays script lines against the game on a simulated clock. RunScript hands each line to
 * Commands::Run, whose commands call back into the driver's waits and gestures, and those come
 * down to Step, which moves the clock and the engine together by one frame. Included scripts nest
 * through the same RunScript, sharing one ending and one stack of folders, so an ending set in the
 * innermost script stops them all.
 */
#include "tools/playtest/driver.h"

#include <fstream>

#include "base/scope_guard.h"
#include "engine/engine.h"

namespace ember::playtest {
namespace {

constexpr size_t kDeepestInclude = 32;
constexpr int kDragSteps = 10;
constexpr double kRestSeconds = 0.15;

}  // namespace

Driver::Driver(Game& game, SimulatedClock& clock, uint64_t seed, std::ostream& output)
    : game_(game), clock_(clock), random_(seed), output_(output) {}

void Driver::RunScript(std::istream& script, const std::string& name, const std::filesystem::path& folder) {
    // The depth is counted, not the names: with 32 scripts running, one more fails, before endless
    // nesting can use up the stack.
    if (folders_.size() >= kDeepestInclude) Fail("{} includes itself", name);
    folders_.push_back(folder);
    const ScopeGuard leave([this] { folders_.pop_back(); });
    std::string line;
    for (int number = 1; ending == Ending::none && std::getline(script, line); ++number) {
        try {
            Commands::Run(*this, line);
            // A command that throws skips this, so the clock is saved only after a success.
            clock_.Save();
        } catch (const std::exception& error) {
            // An error inside an included file passes through here once per level, so the final
            // message names the whole chain of includes.
            Fail("{}:{}: {}\n  {}", name, number, line, error.what());
        }
    }
}

void Driver::RunFile(const std::filesystem::path& file) {
    // An absolute path replaces the folder when joined, so it works from any script.
    const auto path = (folders_.empty() ? file : folders_.back() / file).lexically_normal();
    std::ifstream script(path);
    if (!script || std::filesystem::is_directory(path)) Fail("cannot read {}", path.string());
    RunScript(script, path.string(), path.parent_path());
}

void Driver::Step() {
    Engine& engine = Engine::main();
    const double seconds = 1.0 / engine.target_frame_rate;
    // The clock moves first, so that the frame already sees its own time.
    clock_.Advance(seconds);
    engine.Step(seconds, drawing);
    if (drawing) engine.Paint();
    stepped.Raise(seconds);
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Less a little, so that the rounding of frames to ticks never costs one more.
    const Ticks end = clock_.UtcNow() + SecondsToTicks(seconds) - kTicksPerMillisecond;
    // The condition is tested before the time, so one that the last frame met still counts. With 0
    // seconds no frame is stepped at all.
    while (!condition()) {
        if (clock_.UtcNow() >= end || !Engine::main().running()) return false;
        Step();
    }
    return true;
}

void Driver::Suspend(double seconds) {
    Engine::main().Pause();
    // The whole absence passes in one jump, without frames.
    clock_.Advance(seconds);
    Engine::main().Resume(seconds);
    Step();
}

void Driver::Tap(Vec2 point, double held_seconds) {
    Input::main().PointerDown(point);
    Step();
    Wait(held_seconds);
    Input::main().PointerUp(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, bool fling) {
    Input::main().PointerDown(from);
    Step();
    // The tenth move lands exactly on the end point, as 10 / 10 is 1.
    for (int step = 1; step <= kDragSteps; ++step) {
        Input::main().PointerMove(Lerp(from, to, static_cast<double>(step) / kDragSteps));
        Step();
    }
    if (!fling) Wait(kRestSeconds);
    Input::main().PointerUp(to);
    Step();
}

void Driver::PressKey(Key key) {
    Input::main().KeyDown(key);
    Step();
    Input::main().KeyUp(key);
    Step();
}

void Driver::Type(const std::string& text) {
    Input::main().TextInput(text);
    Step();
}

void Driver::Print(const std::string& line) {
    output_ << line << std::endl;
}

std::vector<std::string> Driver::PageNames() const {
    std::vector<std::string> names;
    for (const Game::ShownPage& page : game_.ShownPages()) names.push_back(page.object->name);
    return names;
}

}  // namespace ember::playtest
