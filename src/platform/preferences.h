#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_map_file.h"

namespace ember::platform {

// The device's small key-value store. Changes reach the disk together at Flush(), which replaces
// the file in one step. A damaged file is moved aside and the store starts empty.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    const TextMap& values() const { return values_; }
    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);
    void DeleteAll();

    // False when the file could not be written; the changes then wait for the next flush.
    bool Flush();

private:
    std::filesystem::path file_;
    TextMap values_;
    bool changed_ = false;
};

}  // namespace ember::platform
