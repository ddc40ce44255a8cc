/*
 * Keeps all values as text in memory, reading the file once at construction. Setters and deletions
 * only mark the store as changed, and Flush writes the whole map if that mark is set.
 */
#include "platform/preferences.h"

#include "base/log.h"
#include "base/numbers.h"

namespace ember::platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (auto stored = ReadTextMap(file_)) {
        values_ = std::move(*stored);
    } else {
        // Moved before any Flush could write over it.
        MoveAside(file_);
    }
}

bool Preferences::Has(std::string_view key) const {
    return values_.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string(fallback) : found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    // Stored text that is not an int also gives the fallback.
    return TryParse<int>(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
    // Has is needed because a missing key reads as empty text, and storing an empty value under a
    // new key is a change.
    if (Has(key) && GetString(key) == value) return;
    values_[std::string(key)] = std::move(value);
    changed_ = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

bool Preferences::Flush() {
    if (!changed_) return true;
    try {
        WriteTextMap(file_, values_);
        // Reached only if the write did not throw, so a failed one leaves the mark set.
        changed_ = false;
    } catch (const std::exception& problem) {
        LogWarning("The preferences were not stored: {}", problem.what());
    }
    return !changed_;
}

}  // namespace ember::platform
