#include "apps/common/game_app.h"

#include <malloc.h>

#include "base/random.h"

namespace ember {
namespace {

// Pictures, atlas pages and frames take a megabyte or more each, and every change of level makes and frees
// many of them. Given pages of their own, they go back to the system when they are freed. Left to the heap,
// which raises this threshold after the first large block is freed, they end up in it and leave holes that
// stay resident: about 50 MB after the way into a mode, against 10 like this. Set as the program starts,
// before anything is loaded.
bool KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
    return mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
#else
    return false;
#endif
}

[[maybe_unused]] const bool kLargeBlocksOutOfTheHeap = KeepLargeBlocksOutOfTheHeap();

}  // namespace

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
