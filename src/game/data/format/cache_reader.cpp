/*
 * Turns the tokens of one cache file back into typed values, moving a single position, next_,
 * forward through them. Scalar reads go through Take, which insists on one kind of token, and Take
 * goes through Next, which guards the end. Values must be asked for in the order in which they
 * were written, because nothing is looked up by name and the position never moves back.
 */
#include "game/data/format/cache_reader.h"

#include <utility>

#include "game/data/format/timestamp.h"

namespace ember {

using Kind = CacheToken::Kind;

std::size_t CacheReader::Array() {
    return static_cast<std::size_t>(Take(Kind::array).integer);
}

std::size_t CacheReader::Map() {
    return static_cast<std::size_t>(Take(Kind::map).integer);
}

// The size of a container is added to the values still to pass, so nesting needs no recursion. For
// one array of two integers the count goes from 1 to 3, drops to 2 after the header, and reaches 0
// after both integers.
void CacheReader::Skip(std::size_t values) {
    for (; values > 0; --values) {
        const CacheToken& token = Next();
        if (token.kind == Kind::array) values += static_cast<std::size_t>(token.integer);
        if (token.kind == Kind::map) values += 2 * static_cast<std::size_t>(token.integer);
    }
}

void CacheReader::Read(int& value) {
    const std::int64_t number = Take(Kind::integer).integer;
    if (!std::in_range<int>(number)) throw ChartError("an integer is too large for its field");
    value = static_cast<int>(number);
}

void CacheReader::Read(std::int64_t& value) {
    value = Take(Kind::integer).integer;
}

void CacheReader::Read(float& value) {
    value = static_cast<float>(Take(Kind::real).real);
}

void CacheReader::Read(double& value) {
    value = Take(Kind::real).real;
}

void CacheReader::Read(bool& value) {
    value = Take(Kind::flag).integer != 0;
}

void CacheReader::Read(std::string& value) {
    if (!TakeNil()) value = Take(Kind::text).bytes;
}

void CacheReader::Read(DefaultCTDesign& row) {
    Pairs<int, double> factors;
    Read(factors);
    if (factors.empty()) throw ChartError("a level has no factors");
    row.ct.resize(factors.size());
    for (const auto& [index, factor] : factors) {
        // The keys are already known to be distinct, so if each is below the number of entries,
        // every index is filled exactly once. Keys 0 and 2 make two entries, and 2 is rejected.
        if (index < 0 || index >= std::ssize(factors)) throw ChartError("a level's factors have a gap");
        row.ct[index] = factor;
    }
}

void CacheReader::ReadField(DateColumn, Ticks& time) {
    const std::optional<Ticks> decoded = DecodeTimestamp(Take(Kind::timestamp).bytes);
    if (!decoded) throw ChartError("a date is malformed");
    time = *decoded;
}

void CacheReader::ThrowRepeatedKey() {
    throw ChartError("a key is repeated");
}

// A reader that asks for more than the file holds has a fault of its own, but the file is still of no use.
const CacheToken& CacheReader::Next() {
    if (next_ >= tokens_.size()) throw ChartError("it ends before its last value");
    return tokens_[next_++];
}

const CacheToken& CacheReader::Take(Kind kind) {
    const CacheToken& token = Next();
    // Next has already advanced, so the position in the message counts from 1.
    if (token.kind != kind) throw ChartError("value " + std::to_string(next_) + " is of the wrong type");
    return token;
}

bool CacheReader::TakeNil() {
    // At the end of the tokens this falls through to Next, which throws.
    if (next_ < tokens_.size() && tokens_[next_].kind != Kind::nil) return false;
    Next();
    return true;
}

}  // namespace ember
