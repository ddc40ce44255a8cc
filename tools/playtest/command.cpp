/*
 * Keeps the script commands in one table by name and runs a script line against it. Commands
 * constants fill the table; Run takes the name off the line, finds the command, and lets Arguments
 * check the rest against the usage line before the command's function is called.
 */
#include "tools/playtest/command.h"

#include "base/numbers.h"
#include "base/text.h"

namespace ember::playtest {
namespace {

// Built on first use, because constants in other source files may register before this file's own
// statics would be ready.
std::map<std::string, Command>& Table() {
    static std::map<std::string, Command> table;
    return table;
}

// Takes the first word off `text`.
std::string TakeWord(std::string_view& text) {
    const std::string word(text.substr(0, text.find_first_of(" \t")));
    text = Trim(text.substr(word.size()));
    return word;
}

bool TakesRestOfLine(std::string_view parameter) {
    return parameter == "TEXT" || parameter == "JSON" || parameter == "COMMAND" || parameter == "FILE";
}

}  // namespace

Arguments::Arguments(std::string_view usage, std::string_view text) {
    std::string_view parameters = usage;
    TakeWord(parameters);
    while (!parameters.empty()) {
        const std::string parameter = TakeWord(parameters);
        if (text.empty()) {
            // The first optional parameter without text ends the check, so nothing after it in the
            // usage is demanded.
            if (parameter.starts_with('[')) return;
            Fail("{} is missing; usage: {}", parameter, usage);
        }
        // The exchange empties `text`, so a rest-of-line argument leaves nothing for the check
        // below to reject.
        words_.push_back(TakesRestOfLine(parameter) ? std::string(std::exchange(text, {})) : TakeWord(text));
    }
    if (!text.empty()) Fail("\"{}\" is too much; usage: {}", text, usage);
}

double Arguments::Number(size_t index) const {
    const auto number = TryParse<double>((*this)[index]);
    if (!number) Fail("\"{}\" is not a number", (*this)[index]);
    return *number;
}

bool Arguments::IsOn(size_t index) const {
    if ((*this)[index] != "on" && (*this)[index] != "off") Fail("say on or off");
    return (*this)[index] == "on";
}

Commands::Commands(std::initializer_list<Command> commands) {
    // emplace keeps the first command registered under a name and ignores later ones.
    for (const Command& command : commands) Table().emplace(Words(command.usage).front(), command);
}

const std::map<std::string, Command>& Commands::All() {
    return Table();
}

void Commands::Run(Driver& driver, std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    const std::string name = TakeWord(line);
    const auto found = Table().find(name);
    if (found == Table().end()) Fail("there is no command \"{}\"", name);
    found->second.run(driver, Arguments(found->second.usage, line));
}

}  // namespace ember::playtest
