// Links: ember_backend
// Sends arbitrary requests to the service as a signed-in player. Start it from the kept cases:
//   fuzz_service_requests NEW_FOLDER tests/backend/request_cases
#include "tests/backend/request_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Renewed now and then, because requests can end the session or fill the row.
    constexpr int kRequestsPerRig = 500;
    static std::optional<ember::backend::RequestRig> rig;
    static int requests = 0;
    if (requests++ % kRequestsPerRig == 0) rig.emplace();

    const std::string complaint = rig->Try({data, size});
    if (complaint.empty()) return 0;
    fmt::print(stderr, "{}\n", complaint);
    std::abort();
}
