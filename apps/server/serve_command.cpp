/*
 * Adds the "serve" subcommand and runs the HTTP server behind it. AddServeCommand ties the options
 * to the fields of one shared ServeOptions, parsing fills them in, and the callback hands a copy
 * to Serve. Serve prepares the process first, then builds the Service, publishes the content to
 * it, and only then puts an HttpServer in front of it and runs that.
 */
#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "apps/server/commands.h"
#include "apps/server/http/http_server.h"
#include "base/files.h"

namespace ember::backend {
namespace {

struct ServeOptions {
    ServiceOptions service;
    HttpOptions http;
    std::filesystem::path content = BuiltContentFolder();
    int refresh_token_days = 30;
};

// Every player holds a connection, and the usual soft limit is 1,024 descriptors.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Failure here or in setrlimit is not fatal: the server starts with the limit it was given. An
    // unprivileged process may raise its soft limit as far as the hard one.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(ServeOptions options) {
    RaiseDescriptorLimit();
    // A file size limit should fail a write like a full disk, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed. The first is widened before the shift, since shifting
    // a 32-bit value by 32 is undefined.
    options.service.seed = std::uint64_t{entropy()} << 32 | entropy();
    options.service.refresh_token_life = options.refresh_token_days * kTicksPerDay;

    // The options must be complete by now, seed and token life included. The service is declared
    // before the server that refers to it, so it is destroyed after it.
    Service service(options.service);
    service.Publish(options.content);
    HttpServer server(service, options.http);
    server.StopOnTerminationSignals();
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe or a file is buffered, so without the flush the address could stay unseen
    // for as long as Run lasts.
    std::fflush(stdout);
    server.Run();
}

}  // namespace

void AddServeCommand(CLI::App& app) {
    // The parser writes through references to these fields after this function has returned. The
    // callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<ServeOptions>();
    CLI::App& serve = *app.add_subcommand("serve", "Serve the game over HTTP");
    serve.add_option("--data", options->service.folder, "The folder of the database")->required();
    serve.add_option("--listen", options->http.listen, "IP address and port")->capture_default_str();
    serve.add_option("--content", options->content, "The content to publish, in place of the built one");
    serve.add_flag("--behind-proxy", options->http.behind_proxy,
                   "Know a player's address from the X-Forwarded-For that the proxy in front sets");
    serve.add_flag("--accept-sandbox-receipts", options->service.accept_sandbox_receipts,
                   "Deliver purchases from the sandbox store, which cost nothing");
    serve.add_option("--client-app-id", options->service.client_app_id, "Turn away games with another")
        ->envname("EMBERSTRIDE_CLIENT_APP_ID");
    serve.add_option("--signature-key", options->service.signature_key, "Turn away games with another")
        ->envname("EMBERSTRIDE_SIGNATURE_KEY");
    serve
        .add_option("--refresh-token-days", options->refresh_token_days,
                    "Days that a game may stay away and still sign in by itself")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();
    serve
        .add_option("--sign-ups-per-address", options->service.sign_ups_per_address,
                    "New accounts from one address at once, and then an hour")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    serve
        .add_option("--sign-ups-per-network", options->service.sign_ups_per_network,
                    "New accounts from one network (IPv4 /24, IPv6 /48) at once, and then an hour")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    serve
        .add_option("--connections-per-address", options->http.connections_per_address,
                    "Connections that one address may hold, unless behind a proxy")
        ->check(CLI::Range(1, 4096))
        ->capture_default_str();
    serve.callback([options] { Serve(*options); });
}

}  // namespace ember::backend
