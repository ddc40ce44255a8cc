/*
 * Turns a ServiceLink into a transport: over HTTP when a server is named, otherwise to a backend
 * service built here and called directly.
 */
#include "apps/common/service_link.h"

#include "backend/service.h"
#include "platform/service/http_transport.h"

namespace ember {

std::unique_ptr<platform::Transport> OpenService(const ServiceLink& link) {
    if (!link.server.empty()) return platform::MakeHttpTransport(link.server, link.threading);

    // The copy captured by the handler below becomes the last owner once this function returns.
    const auto service = std::make_shared<backend::Service>(backend::ServiceOptions{
        .folder = link.data, .clock = link.utc_clock, .seed = link.seed, .accept_sandbox_receipts = true});
    service->Publish(link.content);
    return platform::MakeTransport(
        [service](const protocol::Request& request, auto&&...) { return service->Handle(request); },
        link.threading);
}

}  // namespace ember
