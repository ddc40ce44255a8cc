#include "backend/requests/arguments.h"

#include "backend/requests/refusal.h"

namespace ember::backend {
namespace {

constexpr int kMaxDepth = 16;

// Copying and printing JSON recurse, so depth is bounded before anything is built.
bool IsTooDeep(std::string_view json) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

const std::string& CheckedText(const Json& value, std::size_t max_bytes) {
    if (!value.is_string()) throw BadRequest("a member should be a text");
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > max_bytes) throw TooLarge("a text is too long");
    if (text.find('\0') != std::string::npos) throw BadRequest("a text holds a zero byte");
    return text;
}

}  // namespace

Json ParseRequestBody(std::string_view body, std::size_t max_bytes) {
    if (body.size() > max_bytes) throw TooLarge("the request is too large");
    if (IsTooDeep(body)) throw BadRequest("the request is nested too deeply");
    Json json = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) throw BadRequest("the request is not a JSON object");
    return json;
}

Arguments::Arguments(const Json& object) : object_(object) {
    if (!object.is_object()) throw BadRequest("a member should be an object");
}

const std::string& Arguments::Text(const char* name, std::size_t max_bytes) const {
    return CheckedText(Member(name), max_bytes);
}

std::int64_t Arguments::Int(const char* name, std::int64_t min, std::int64_t max) const {
    const Json& value = Member(name);
    if (!value.is_number_integer()) throw BadRequest("a member should be a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) throw BadRequest("a number is out of range");
    return number;
}

const Json& Arguments::Object(const char* name) const {
    return Arguments(Member(name)).object_;
}

const Json& Arguments::List(const char* name, std::size_t max_size) const {
    const Json& value = Member(name);
    if (!value.is_array()) throw BadRequest("a member should be a list");
    if (value.size() > max_size) throw TooLarge("a list is too long");
    return value;
}

std::vector<std::string> Arguments::Texts(const char* name, std::size_t max_size) const {
    std::vector<std::string> texts;
    if (!object_.contains(name)) return texts;
    for (const Json& value : List(name, max_size)) texts.push_back(CheckedText(value, kShortText));
    return texts;
}

const Json& Arguments::Member(const char* name) const {
    const auto member = object_.find(name);
    if (member == object_.end()) throw BadRequest("a member is missing");
    return *member;
}

}  // namespace ember::backend
