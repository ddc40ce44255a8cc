#include "apps/common/game_app.h"

#include "base/random.h"

namespace ember {

GameApp::GameApp(Setup setup, platform::Transport& transport)
    : service_(transport, setup.clock),
      platform_(setup.platform, service_),
      engine_({.content = setup.platform.content_folder, .sound = setup.sound}) {
    if (!Templates::main().Contains("App")) {
        throw std::runtime_error("the game's content is missing from " + platform_.content_folder.string());
    }
    Random::Shared() = Random(setup.seed);
    Templates::main().Instantiate("App", engine_.scene().root());
}

}  // namespace ember
