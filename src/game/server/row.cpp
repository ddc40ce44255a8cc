/*
 * Finds and walks the columns of one stored row, so that an unreadable column costs only itself.
 * The walk by id is built on the walk by part of a name, and readers run inside one guard that
 * logs what they throw. At and Keys instead throw to their caller.
 */
#include "game/server/row.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"

namespace ember {
namespace {

constexpr std::string_view kRowKey = "inDate";
constexpr std::string_view kOwnerKey = "owner_inDate";

bool ReadOrSkip(std::string_view name, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& problem) {
        LogWarning("Skipped the stored column {}: {}", name, problem.what());
        return false;
    }
}

}  // namespace

const TypedColumn* Row::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(columns_, [name](const auto& column) { return column.first == name; });
    return found == columns_.end() ? nullptr : &found->second;
}

const TypedColumn& Row::At(std::string_view name) const {
    const TypedColumn* column = Find(name);
    if (!column) throw BadColumn(std::string(name) + " is missing");
    return *column;
}

bool Row::Read(std::string_view name, const Reader& reader) const {
    const TypedColumn* column = Find(name);
    return column && ReadOrSkip(name, [&] { reader(*column); });
}

void Row::ForEach(std::string_view part, const NamedReader& reader) const {
    for (const auto& [name, column] : columns_) {
        // The part may match anywhere in a name: "owner_inDate" contains "r_", so the keys must be
        // excluded by name.
        if (name == kRowKey || name == kOwnerKey || name.find(part) == std::string::npos) continue;
        ReadOrSkip(name, [&] { reader(name, column); });
    }
}

void Row::ForEachId(std::string_view prefix, const IdReader& reader,
                    std::initializer_list<std::string_view> others) const {
    ForEach(prefix, [&](const std::string& name, const TypedColumn& column) {
        // ForEach also passes names that hold the prefix further in, so the start is checked here.
        if (!name.starts_with(prefix) || std::ranges::find(others, name) != others.end()) return;
        const auto id = TryParse<int>(name.substr(prefix.size()));
        // With prefix "r_", "r_1001" gives 1001, but "r_grade" leaves "grade" and lands here
        // unless listed in `others`. The guard in ForEach catches this, and the walk goes on.
        if (!id) throw BadColumn("its name holds no id");
        reader(*id, column);
    });
}

InDate Row::Keys() const {
    return {At(kRowKey).Text(), At(kOwnerKey).Text()};
}

}  // namespace ember
