#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/signal.h"
#include "engine/input/input.h"
#include "tools/playtest/command.h"
#include "tools/playtest/game.h"

namespace ember::playtest {

// Runs scripts, and is the hands of their commands: it steps the frames and moves the pointer. Points are
// pixels of the screen as Input takes them, from the lower left.
class Driver {
public:
    enum class Ending { none, quit, kill };

    Driver(Game& game, SimulatedClock& clock, uint64_t seed, std::ostream& output);

    // Both stop at an ending. A failed command throws, naming its line.
    void RunScript(std::istream& script, const std::string& name, const std::filesystem::path& folder);
    // Relative to the script that is running.
    void RunFile(const std::filesystem::path& file);

    void Step();
    void Wait(double seconds);
    // False when the time runs out, or the game quits, first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Suspend(double seconds);

    void Tap(Vec2 point, double held_seconds = 0);
    // The finger rests before it lifts, unless it is to fling.
    void Drag(Vec2 from, Vec2 to, bool fling = false);
    void PressKey(Key key);
    void Type(const std::string& text);

    void Print(const std::string& line);
    std::vector<std::string> PageNames() const;

    Game& game() { return game_; }
    // The driver's own chance, which leaves the game's alone.
    Random& random() { return random_; }

    // After every frame, with its length in seconds.
    Signal<double> stepped;
    // Where the rows are noted; shared by the devices of one service.
    std::filesystem::path service_folder;
    // Where `inspect` leaves its pictures; empty for none.
    std::filesystem::path shots_folder;
    bool drawing = false;
    bool errors_allowed = false;
    Ending ending = Ending::none;

private:
    Game& game_;
    SimulatedClock& clock_;
    Random random_;
    std::ostream& output_;
    // Of the scripts that are running, the innermost last.
    std::vector<std::filesystem::path> folders_;
};

}  // namespace ember::playtest
