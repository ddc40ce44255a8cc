/*
 * Turns the command line into Options, or into an exit code when there is nothing to play. The
 * parser writes straight into one local Options, through bound fields and through ReadSize and
 * ReadTime. Whatever they reject is thrown as a CLI11 error and ends in the same catch as the
 * parser's own complaints. Defaults that do not depend on other options are set before parsing,
 * and the one that does is filled in afterwards.
 */
#include "tools/playtest/options.h"

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "tools/playtest/command.h"

namespace ember::playtest {
namespace {

void ReadSize(const std::string& text, Options& options) {
    const auto size = PixelSize::Parse(text);
    // Parse gives nothing for malformed text, and the default size is then left as it was.
    if (!size) throw CLI::ValidationError("--size", "write it like 540x960");
    options.size = *size;
}

void ReadTime(const std::string& text, Options& options) {
    // Left empty when the option is not given, which tells the caller that no starting time was
    // chosen.
    options.time = TryParseTime(text);
    if (!options.time) throw CLI::ValidationError("--time", "expected a time such as 2030-01-01T09:00:00Z");
}

std::string CommandSummary() {
    // Built from the command table, so a command's usage text shows up in the help without a
    // second list to maintain.
    std::string summary = "Script commands:";
    for (const auto& [name, command] : Commands::All()) summary += "\n  " + command.usage;
    return summary;
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
    Options options;
    // Set before parsing so that --content can replace it; the check for an existing folder
    // applies only to a value given on the command line.
    options.content = BuiltContentFolder();

    CLI::App app("Plays Emberstride from a script, without a window, on a simulated clock.");
    app.footer(CommandSummary());
    app.add_option("--data", options.data, "Folder for the device's files, and by default the service's")
        ->required();
    app.add_option("--service-data", options.service_data,
                   "Folder for the embedded service, the clock and noted rows, to share between devices "
                   "(default: --data)");
    app.add_option("--seed", options.seed, "Seed of all chance");
    app.add_option_function<std::string>(
        "--time", [&](const std::string& text) { ReadTime(text, options); },
        "Starting time (default: where the folder's last run ended)");
    app.add_option("--utc-offset", options.utc_offset_minutes, "The device's time zone, in minutes");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ReadSize(text, options); },
        "Screen size in pixels (540x960)");
    app.add_option("--language", options.language, "The device's system language");
    app.add_option("--content", options.content, "Replaces the built content")->check(CLI::ExistingDirectory);
    app.add_option("--shots", options.shots, "Folder for a picture of every screen that is inspected");
    app.add_option("--server", options.server, "URL of a service (default: embedded)");
    app.add_option("SCRIPT", options.script, "A script file, or - for standard input")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as an exception. exit() prints the help or the error and
        // returns 0 only for the former; every other code becomes 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
    // Options may come in any order, so the data folder is certain only now.
    if (options.service_data.empty()) options.service_data = options.data;
    return options;
}

}  // namespace ember::playtest
