#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/csv.h"

struct lua_State;

namespace ember::content {

// Evaluates the Lua expressions in the sheets. Formulas can calculate but cannot reach files, and reading
// a name that was never defined is an error. Every failure throws std::runtime_error.
class Formulas {
public:
    Formulas();

    // Runs a file of definitions.
    void Load(const std::filesystem::path& file);

    // Makes a table's rows available as `folder.name`; cells that read as numbers become numbers.
    void AddRows(const std::string& folder, const std::string& name, const CsvTable& table);

    // The value as a cell's text. A list gives its entries with commas between them.
    std::string Text(const std::string& expression);

    // Calls `body` once for each entry of the list `expression`, with `variable` naming the entry.
    void ForEach(const std::string& variable, const std::string& expression,
                 const std::function<void()>& body);

private:
    void Run(const std::string& code, const std::string& origin, int results);
    void Push(const std::string& expression);
    std::string PopText();

    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace ember::content
