#pragma once

#include <CLI/CLI.hpp>

// The subcommands of emberstride-server. Each runs when the command line has been parsed.
namespace ember::backend {

void AddServeCommand(CLI::App& app);
void AddOperatorCommands(CLI::App& app);

}  // namespace ember::backend
