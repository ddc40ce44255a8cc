#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ember::sheet {

// The parameters in force at one point of a drawing. A value may mention other parameters; it is
// worked out when read, so the order in which they were set does not matter.
class Params {
public:
    void Set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void SetDefault(const std::string& name, std::string value) {
        values_.try_emplace(name, std::move(value));
    }
    bool Has(std::string_view name) const { return values_.contains(name); }

    // `text` with every $name and ${name} replaced. Throws on an unknown or circular name.
    std::string Expand(std::string_view text) const { return Expand(text, 0); }

private:
    std::string Expand(std::string_view text, int depth) const;
    std::string Evaluate(std::string_view expression, int depth) const;

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ember::sheet
