#pragma once

#include "game/data/ids/art_id.h"
#include "game/data/rows/art_rows.h"
#include "game/items/growth_item.h"

namespace ember {

// An art. Setting the level of an owned one queues its column.
class ArtItem final : public GrowthItem {
public:
    explicit ArtItem(ArtID id) : GrowthItem(static_cast<int>(id)) {}

    std::string key() const;
    const ArtDesign& art_design() const;
    // Never above the cap, whatever is stored.
    int level() const override;
    int left_level() const { return art_design().max_level - level(); }
    bool complete() const { return left_level() <= 0; }

private:
    int parameter_link() const override { return art_design().link_param; }
    void Queue() const override;
};

}  // namespace ember
