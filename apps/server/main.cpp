/*
 * The subcommands' callbacks run inside parse, so what they throw ends here, printed with exit
 * code 1, while CLI11 reports its own parse errors, help included.
 */
#include <fmt/format.h>

#include "apps/server/commands.h"

int main(int argc, char** argv) {
    CLI::App app("Serves Emberstride to several devices, and looks after a data folder.",
                 "emberstride-server");
    app.require_subcommand(1);
    ember::backend::AddServeCommand(app);
    ember::backend::AddOperatorCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
