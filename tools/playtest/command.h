// The table of script commands. A file adds its own with one constant:
//
//     const Commands kCommands{
//         {"wait SECONDS", [](Driver& driver, const Arguments& args) { driver.Wait(args.Number(0)); }},
//     };
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace ember::playtest {

class Driver;

// Fails the command that is running.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// What follows a command's name, checked against the command's usage line.
class Arguments {
public:
    Arguments(std::string_view usage, std::string_view text);

    bool Has(size_t index) const { return index < words_.size(); }
    const std::string& operator[](size_t index) const { return words_.at(index); }
    bool IsOn(size_t index) const;
    double Number(size_t index) const;
    double NumberOr(size_t index, double fallback) const { return Has(index) ? Number(index) : fallback; }

private:
    std::vector<std::string> words_;
};

struct Command {
    // The name, then the arguments. Optional ones stand in brackets; a last one called TEXT, JSON, FILE or
    // COMMAND takes the rest of the line.
    std::string usage;
    std::function<void(Driver&, const Arguments&)> run;
};

class Commands {
public:
    Commands(std::initializer_list<Command> commands);

    static const std::map<std::string, Command>& All();
    // Runs one line of a script. Blank lines and comments do nothing.
    static void Run(Driver& driver, std::string_view line);
};

}  // namespace ember::playtest
