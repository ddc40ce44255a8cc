#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "tools/playtest/clock.h"
#include "tools/playtest/options.h"

namespace ember::playtest {

// What the driver needs of the game that it plays, beyond Engine::main(). Whatever throws fails the command.
class Game {
public:
    struct ShownPage {
        // Named after the page's class.
        Object* object = nullptr;
        // Neither opening nor closing.
        bool fully_open = false;
    };

    virtual ~Game() = default;

    virtual std::vector<ShownPage> ShownPages() const = 0;
    // Whether tapping this control would end the program, which the monkey must not.
    virtual bool ConfirmsQuit(const Object& control) const = 0;

    // The player's row as the service holds it: a JSON object of columns.
    virtual std::string Row(const std::string& table) = 0;
    virtual void SetColumn(const std::string& table, const std::string& column, const std::string& json) = 0;
    // An operator's gift to the player.
    virtual void SendMail(const std::string& title, int goods_id, double count) = 0;
    // After `skip` requests, `count` of them (or all) meet the fault. The kind "none" ends it.
    virtual void SetFault(const std::string& kind, int skip, std::optional<int> count) = 0;
};

// Makes the game and its Engine. The options and the clock outlive it.
using GameFactory = std::function<std::unique_ptr<Game>(const Options&, const SimulatedClock&)>;

// The whole of emberstride-playtest; gives its exit code.
int Main(int argc, const char* const* argv, const GameFactory& make_game);

}  // namespace ember::playtest
