// emberstride: the game in a window.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <random>

#include "apps/common/game_app.h"
#include "apps/common/service_link.h"
#include "base/files.h"
#include "engine/window/window.h"
#include "game/core/project.h"
#include "game/shop/videos/thumbnails.h"

namespace ember {
namespace {

struct Options {
    std::filesystem::path data;
    std::string server;
    std::string size;
    bool verbose = false;
};

// XDG_DATA_HOME counts only when it is absolute: with /srv/data the result is
// /srv/data/emberstride. Unset, empty or relative, it gives way to HOME, and without HOME the
// folder lies under the current directory.
std::filesystem::path DefaultDataFolder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && *data_home == '/') return std::filesystem::path(data_home) / "emberstride";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/emberstride";
}

// Judges the text alone and resolves no name. An empty server, meaning the embedded service, needs
// no network, and neither does a URL whose host begins with 127. or localhost.
bool NeedsNetwork(std::string_view server) {
    return !server.empty() && server.find("://127.") == server.npos &&
           server.find("://localhost") == server.npos;
}

// A steady clock, so that setting the system's time neither cuts short nor stretches the service's
// time-outs.
std::chrono::milliseconds SteadyNow() {
    return duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// Closing the terminal quits, and so saves, like closing the window. Under nohup it still does nothing.
void QuitOnHangUp() {
    const auto terminate = [](int) { std::raise(SIGTERM); };
    // signal returns the handler it replaces, which is how an ignored SIGHUP is noticed and put
    // back.
    if (std::signal(SIGHUP, terminate) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
    // The reader of the log may go with the terminal.
    std::signal(SIGPIPE, SIG_IGN);
}

// The order of the locals matters: the app is given the transport by reference, so the transport
// is declared first and destroyed after it.
void Play(const Options& options) {
    QuitOnHangUp();
    if (options.verbose) SetLogLevel(LogLevel::debug);
    std::random_device entropy;
    Window window(Project::kProductName, PixelSize::Parse(options.size));
    const auto transport = OpenService(
        {.server = options.server, .data = options.data, .content = BuiltContentFolder(), .seed = entropy()});
    GameApp app({.platform = {options.data, BuiltContentFolder(), options.server,
                              platform::DesktopDevice(NeedsNetwork(options.server))},
                 .clock = SteadyNow,
                 .seed = entropy(),
                 .sound = true},
                *transport);
    // The videos' pictures are the game's own drawings: nothing is downloaded for them.
    DrawThumbnails();
    window.SetIcon("app_icon");
    window.Run(app.engine());
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    // Set before parsing, so that the help shows it as the default and --data replaces it.
    Options options{.data = DefaultDataFolder()};
    CLI::App command_line("Emberstride, an idle action role-playing game.", "emberstride");
    command_line.add_option("--data", options.data, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    command_line
        .add_option("--server", options.server, "Play on an emberstride-server instead of this computer")
        ->type_name("URL");
    command_line.add_option("--size", options.size, "The window's size in pixels")
        ->type_name("WxH")
        ->check(
            [](const std::string& size) { return PixelSize::Parse(size) ? "" : "write it like 540x960"; });
    command_line.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
    command_line.set_version_flag("--version", fmt::format("{} {}", Project::kProductName, Project::version));
    // Returns from main itself after --help, --version or a bad option, before a window or a
    // service is opened.
    CLI11_PARSE(command_line, argc, argv);

    try {
        Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "emberstride: {}\n", error.what());
        return 1;
    }
}
