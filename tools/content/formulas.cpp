/*
 * Keeps one Lua state in which definitions, table rows and loop variables are globals that later
 * expressions read. Load and AddRows fill it, then Text and ForEach evaluate expressions through
 * Push, which leaves one value on Lua's stack for its caller to take off. Load, Text and ForEach
 * all reach Lua's compiler through Run, which turns its errors into exceptions.
 */
#include "tools/content/formulas.h"

#include <fmt/format.h>

#include <cmath>
#include <lua5.4/lua.hpp>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"

namespace ember::content {
namespace {

// Runs after the libraries are opened, since it removes two functions of the base library. __index
// is consulted only for absent names, and level 2 blames the code that read the name.
constexpr const char* kSandbox = R"(
    dofile, loadfile = nil, nil
    setmetatable(_G, { __index = function(_, name) error("nothing is named " .. name, 2) end })
)";

// Pushes a global, or nil, without tripping the check for undefined names.
int PushGlobal(lua_State* lua, const std::string& name) {
    lua_pushglobaltable(lua);
    lua_pushstring(lua, name.c_str());
    const int type = lua_rawget(lua, -2);
    lua_remove(lua, -2);
    return type;
}

}  // namespace

Formulas::Formulas() : lua_(luaL_newstate(), lua_close) {
    constexpr luaL_Reg kLibraries[] = {
        {LUA_GNAME, luaopen_base}, {LUA_MATHLIBNAME, luaopen_math}, {LUA_STRLIBNAME, luaopen_string}};
    for (const auto& [name, open] : kLibraries) luaL_requiref(lua_.get(), name, open, 1);
    // luaL_requiref leaves each library on the stack as well as in a global.
    lua_settop(lua_.get(), 0);
    Run(kSandbox, "sandbox", 0);
}

void Formulas::Load(const std::filesystem::path& file) {
    const auto code = ReadFile(file);
    if (!code) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    Run(*code, file.filename().string(), 0);
}

void Formulas::AddRows(const std::string& folder, const std::string& name, const CsvTable& table) {
    lua_State* lua = lua_.get();
    // Either way the folder's table ends up on top: a new one is pushed twice because
    // lua_setglobal takes one copy off.
    if (PushGlobal(lua, folder) == LUA_TNIL) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_pushvalue(lua, -1);
        lua_setglobal(lua, folder.c_str());
    }
    lua_newtable(lua);
    for (size_t row = 0; row < table.rows.size(); ++row) {
        lua_newtable(lua);
        for (size_t column = 0; column < table.header.size(); ++column) {
            const char* cell = table.rows[row][column].c_str();
            // lua_stringtonumber pushes the number only when it succeeds, so exactly one value is
            // pushed either way. "12" becomes 12, and an empty cell stays a string.
            if (!lua_stringtonumber(lua, cell)) lua_pushstring(lua, cell);
            lua_setfield(lua, -2, table.header[column].c_str());
        }
        lua_rawseti(lua, -2, static_cast<lua_Integer>(row) + 1);
    }
    lua_setfield(lua, -2, name.c_str());
    lua_pop(lua, 1);
}

std::string Formulas::Text(const std::string& expression) {
    Push(expression);
    return PopText();
}

void Formulas::ForEach(const std::string& variable, const std::string& expression,
                       const std::function<void()>& body) {
    lua_State* lua = lua_.get();
    // The loop overwrites this global and clears it at the end, which would destroy a definition
    // of the same name. A nested loop must therefore use another name than the loop around it.
    if (PushGlobal(lua, variable) != LUA_TNIL)
        throw std::runtime_error(fmt::format("the name {} is taken", variable));
    lua_pop(lua, 1);
    Push(expression);
    if (!lua_istable(lua, -1)) throw std::runtime_error(fmt::format("{} is not a list", expression));
    // The list stays on the stack while `body` runs, so `body` must leave the stack as it found
    // it.
    const auto count = static_cast<lua_Integer>(lua_rawlen(lua, -1));
    for (lua_Integer entry = 1; entry <= count; ++entry) {
        lua_rawgeti(lua, -1, entry);
        lua_setglobal(lua, variable.c_str());
        body();
    }
    lua_pop(lua, 1);
    // Setting nil makes the name undefined again, so that a later loop can use it.
    lua_pushnil(lua);
    lua_setglobal(lua, variable.c_str());
}

void Formulas::Run(const std::string& code, const std::string& origin, int results) {
    lua_State* lua = lua_.get();
    // The "=" has Lua show the origin as it stands in its messages, and "t" refuses precompiled
    // chunks.
    if (luaL_loadbufferx(lua, code.data(), code.size(), ("=" + origin).c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, results, 0) != LUA_OK) {
        throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
    }
}

void Formulas::Push(const std::string& expression) {
    // Each enclosing ForEach keeps its list on the stack, so the room left shrinks with nesting.
    if (!lua_checkstack(lua_.get(), LUA_MINSTACK)) throw std::runtime_error("loops are nested too deeply");
    Run("return " + expression, expression, 1);
}

// Takes the top value off the stack. A list is read up to its first nil, each entry by a recursive
// call that also pops it, so {1, {2, 3}} gives "1,2,3" and an empty list gives no text.
std::string Formulas::PopText() {
    lua_State* lua = lua_.get();
    std::string text;
    if (lua_istable(lua, -1)) {
        std::vector<std::string> entries;
        while (lua_rawgeti(lua, -1, std::ssize(entries) + 1) != LUA_TNIL) entries.push_back(PopText());
        lua_pop(lua, 1);
        text = Join(entries, ",");
    } else if (lua_type(lua, -1) == LUA_TSTRING) {
        text = lua_tostring(lua, -1);
    } else if (lua_type(lua, -1) == LUA_TNUMBER && std::isfinite(lua_tonumber(lua, -1))) {
        // Fifteen digits hide binary rounding: 0.1 + 0.2 gives 0.3, and 3.0 gives 3. Infinity and
        // NaN go to the error below.
        text = fmt::format("{:.15G}", lua_tonumber(lua, -1));
    } else {
        throw std::runtime_error(fmt::format("a formula gives {}", luaL_tolstring(lua, -1, nullptr)));
    }
    lua_pop(lua, 1);
    return text;
}

}  // namespace ember::content
