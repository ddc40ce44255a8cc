/*
 * Appends MessagePack to one growing string, each call adding its bytes at the end. For containers
 * only a header is written, so the caller must follow it with exactly the promised number of
 * values, or pairs for a map. The order of calls is thus the layout of the file, which CacheReader
 * repeats when reading.
 */
#include "game/data/format/cache_writer.h"

#include <bit>
#include <msgpack/pack.hpp>

#include "game/data/format/timestamp.h"

namespace ember {
namespace {

// Lets the MessagePack packer append to a string.
struct Packer {
    std::string& bytes;
    msgpack::packer<Packer> pack{*this};

    void write(const char* data, std::size_t size) { bytes.append(data, size); }
};

constexpr char kFloat32Marker = '\xca';
constexpr char kFloat64Marker = '\xcb';

}  // namespace

void CacheWriter::Array(std::size_t count) {
    Packer{bytes_}.pack.pack_array(static_cast<std::uint32_t>(count));
}

void CacheWriter::Map(std::size_t count) {
    Packer{bytes_}.pack.pack_map(static_cast<std::uint32_t>(count));
}

void CacheWriter::Write(std::int64_t value) {
    Packer{bytes_}.pack.pack_int64(value);
}

// The library would shorten a whole number to an integer, so floats and doubles are written here.
void CacheWriter::Write(float value) {
    // The reader accepts only a real for such a field, so a 2.0 stored as an integer would fail to
    // load. 1.0f becomes the marker and then 3f 80 00 00.
    bytes_ += kFloat32Marker + ToBigEndian(std::bit_cast<std::uint32_t>(value), sizeof value);
}

void CacheWriter::Write(double value) {
    bytes_ += kFloat64Marker + ToBigEndian(std::bit_cast<std::uint64_t>(value), sizeof value);
}

void CacheWriter::Write(bool value) {
    Packer packer{bytes_};
    value ? packer.pack.pack_true() : packer.pack.pack_false();
}

void CacheWriter::Write(const std::string& value) {
    // This writes just the header with the length in bytes; the text itself is appended next.
    Packer{bytes_}.pack.pack_str(static_cast<std::uint32_t>(value.size()));
    bytes_ += value;
}

void CacheWriter::Write(const DefaultCTDesign& row) {
    // The factors are stored as a map from index to factor, so {1.5, 2.0} becomes 0: 1.5, 1: 2.0.
    // The reader refuses an empty map.
    Map(row.ct.size());
    for (int index = 0; index < std::ssize(row.ct); ++index) {
        Write(index);
        Write(row.ct[index]);
    }
}

void CacheWriter::operator()(DateColumn, Ticks time) {
    const std::string payload = EncodeTimestamp(time);
    // The header holds the payload's size without the type byte, and the payload must follow
    // directly.
    Packer{bytes_}.pack.pack_ext(payload.size(), kTimestampExtension);
    bytes_ += payload;
}

}  // namespace ember
