#include "backend/requests/arguments.h"

#include <algorithm>

#include "backend/requests/refusal.h"
#include "base/text.h"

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

// With these a player could draw a line that looks like another's, hide what others read, or turn the rest of
// a line around: control characters (also DEL and U+0080 to U+009F), line and paragraph breaks, the marks
// that turn the direction of the text, and the spaces and joiners of no width. The two joiners that emoji and
// some scripts are written with are kept.
bool IsVisibleCharacter(char32_t c) {
    return c >= U' ' && !(c >= 0x7f && c <= 0x9f) && c != 0x061c && c != 0x180e && c != 0x200b &&
           c != 0x200e && c != 0x200f && !(c >= 0x2028 && c <= 0x202e) && !(c >= 0x2060 && c <= 0x2069) &&
           c != 0xfeff;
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

const std::string& Arguments::Line(const char* name, std::size_t max_bytes) const {
    const std::string& text = Text(name, max_bytes);
    if (!std::ranges::all_of(ToCodePoints(text), IsVisibleCharacter)) {
        throw BadRequest("a player's text is one line of visible characters");
    }
    return text;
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
