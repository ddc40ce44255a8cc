#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace ember::backend {

using Json = nlohmann::json;

// Refuses anything but a JSON object of at most `max_bytes` and modest depth.
Json ParseRequestBody(std::string_view body, std::size_t max_bytes);

// Checked access to the members of a request's object: a wrong one refuses the request.
class Arguments {
public:
    static constexpr std::size_t kShortText = 256;

    explicit Arguments(const Json& object);

    bool Has(const char* name) const { return object_.contains(name); }
    const std::string& Text(const char* name, std::size_t max_bytes = kShortText) const;
    // A text of a player's that others are shown, such as a chat line or a ranking's extra text: one line
    // without control characters, invisible characters or marks that turn the direction of the text.
    const std::string& Line(const char* name, std::size_t max_bytes = kShortText) const;
    std::int64_t Int(const char* name, std::int64_t min, std::int64_t max) const;
    const Json& Object(const char* name) const;
    const Json& List(const char* name, std::size_t max_size) const;
    // Empty when the member is absent.
    std::vector<std::string> Texts(const char* name, std::size_t max_size) const;

private:
    const Json& Member(const char* name) const;

    const Json& object_;
};

}  // namespace ember::backend
