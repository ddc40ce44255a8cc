#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/render/sheet/params.h"

namespace ember::sheet {

// An element of a sheet, with the file it stands in.
struct Definition {
    pugi::xml_node node;
    std::string file;
};

// One sprite, after its families and variants have been multiplied out.
struct Stamp : Definition {
    std::string name;
    Params params;
};

// All art sheets of a folder: their parts, palettes and sprites. Lookups throw when a name is unknown.
class Library {
public:
    // Logs and skips what is broken.
    explicit Library(const std::filesystem::path& folder);

    const std::deque<Stamp>& stamps() const { return stamps_; }
    const Stamp& Sprite(const std::string& name) const;
    const Definition& Part(const std::string& name, const std::string& asking_file) const;

    // Sets the element's attributes and palette, as they are written, where `params` has no value.
    void AddDefaults(Params& params, const Definition& element) const;
    // Sets all of a palette's entries.
    void ApplyPalette(Params& params, const std::string& name, const std::string& asking_file) const;

private:
    using Definitions = std::multimap<std::string, Definition>;

    void Read(const std::filesystem::path& path);
    void StampOut(const Definition& element, const Params& given);
    std::vector<Params> Variants(const Definition& element, const Params& given) const;
    void AddStamp(const Definition& sprite, Params params);

    std::deque<pugi::xml_document> documents_;
    std::vector<Definition> sheets_;
    Definitions parts_;
    Definitions palettes_;
    std::deque<Stamp> stamps_;
    std::map<std::string, const Stamp*> stamps_by_name_;
};

}  // namespace ember::sheet
