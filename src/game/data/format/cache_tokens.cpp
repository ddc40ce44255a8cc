/*
 * Flattens a MessagePack file into a list of tokens in file order. The parser calls a visit method
 * for each scalar and a start and end method around each container; each visit or start adds one
 * token, and the depth is tracked between start and end. Texts and timestamps are views into the
 * file's bytes, so those bytes must outlive the tokens and any reader that holds them.
 */
#include "game/data/format/cache_tokens.h"

#include <msgpack.hpp>
#include <utility>

#include "game/data/chart_rows.h"
#include "game/data/format/timestamp.h"

namespace ember {
namespace {

// Our own files nest four deep.
constexpr int kMaxDepth = 32;

// The method names are the MessagePack parser's; false stops it.
class Tokenizer : public msgpack::null_visitor {
public:
    using Kind = CacheToken::Kind;

    std::vector<CacheToken> tokens;

    bool visit_nil() { return Add({.kind = Kind::nil}); }
    bool visit_boolean(bool value) { return Add({.kind = Kind::flag, .integer = value}); }
    bool visit_negative_integer(std::int64_t value) { return Add({.kind = Kind::integer, .integer = value}); }
    bool visit_positive_integer(std::uint64_t value) {
        // A number above the signed 64-bit range becomes "other" instead of stopping the parse. It
        // then fails only if a field asks for it, and can still be skipped as a surplus one.
        if (!std::in_range<std::int64_t>(value)) return Add({.kind = Kind::other});
        return Add({.kind = Kind::integer, .integer = static_cast<std::int64_t>(value)});
    }
    // Widening to double is exact, so the reader gets the same float back when it narrows the
    // value.
    bool visit_float32(float value) { return visit_float64(value); }
    bool visit_float64(double value) { return Add({.kind = Kind::real, .real = value}); }
    bool visit_str(const char* data, std::uint32_t size) {
        return Add({.kind = Kind::text, .bytes = {data, size}});
    }
    bool visit_bin(const char*, std::uint32_t) { return Add({.kind = Kind::other}); }
    // The first byte is the extension's type.
    bool visit_ext(const char* data, std::uint32_t size) {
        if (size == 0 || static_cast<std::int8_t>(*data) != kTimestampExtension)
            return Add({.kind = Kind::other});
        // The type byte is dropped, leaving only the payload for decoding.
        return Add({.kind = Kind::timestamp, .bytes = {data + 1, size - 1}});
    }
    bool start_array(std::uint32_t count) { return Open(Kind::array, count); }
    bool start_map(std::uint32_t count) { return Open(Kind::map, count); }
    bool end_array() { return Close(); }
    bool end_map() { return Close(); }

private:
    bool Add(const CacheToken& token) {
        tokens.push_back(token);
        return true;
    }
    bool Open(Kind kind, std::uint32_t count) {
        // The depth is tested before the token is added: a 32nd nested container is accepted, and
        // a 33rd returns false and ends the parse.
        return ++depth_ <= kMaxDepth && Add({.kind = kind, .integer = count});
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
};

}  // namespace

std::vector<CacheToken> TokenizeCache(std::string_view file) {
    Tokenizer tokenizer;
    std::size_t used = 0;
    // The parser stops after the first complete value, so comparing the sizes is what rejects
    // trailing bytes.
    if (!msgpack::parse(file.data(), file.size(), used, tokenizer) || used != file.size()) {
        throw ChartError("not one complete MessagePack value");
    }
    // A member of a local is not moved out by a plain return; without the move the whole list
    // would be copied.
    return std::move(tokenizer.tokens);
}

}  // namespace ember
