// Links: ember_http_server
// Sends arbitrary bytes to the real HTTP server, one connection each. Start it from the kept cases:
//   fuzz_http_requests NEW_FOLDER tests/service/http_cases
#include <fmt/format.h>

#include "tests/service/http_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static ember::HttpRig rig;
    const std::string complaint = rig.Try({data, size});
    if (complaint.empty()) return 0;
    fmt::print(stderr, "{}\n", complaint);
    std::abort();
}
