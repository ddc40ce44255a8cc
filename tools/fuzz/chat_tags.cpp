// Links: ember_game
// Feeds arbitrary text to the reader of chat messages, as another player's client could send it. Start it
// from the kept cases:
//   fuzz_chat_tags NEW_FOLDER tests/game/social/chat/chat_tag_cases
#include <fmt/format.h>

#include <cstdlib>

#include "tests/game/social/chat/chat_tag_check.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string complaint = ember::CheckChatText({data, size});
    if (complaint.empty()) return 0;
    fmt::print(stderr, "{}\n", complaint);
    std::abort();
}
