#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// A CSV file with a header line. Every row is as long as the header.
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Both throw std::runtime_error, naming the source, for bad quoting or a row of another length.
    static CsvTable Parse(std::string_view text, std::string_view source);
    static CsvTable Load(const std::filesystem::path& file);

    // Throws std::runtime_error when there is no such column.
    size_t ColumnIndex(std::string_view name) const;
    std::string Write() const;
};

}  // namespace ember
