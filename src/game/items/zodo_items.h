#pragma once

#include <string>

#include "game/data/ids/parts_id.h"
#include "game/data/ids/zodo_costume_id.h"
#include "game/data/ids/zodo_skill_id.h"
#include "game/data/rows/zodo_rows.h"
#include "game/items/growth_item.h"
#include "game/server/change_log.h"
#include "game/server/table_param.h"

namespace ember {

// A stat of the mech. It counts only while the part that carries it is owned.
class ZodoSkillItem final : public GrowthItem {
public:
    explicit ZodoSkillItem(ZodoSkillID id) : GrowthItem(static_cast<int>(id)) {}

    std::string key() const;
    const ZodoStatDesign& stat_design() const;
    std::string name() const;
    bool unlock() const;
    double GetAbility(int level = 0) const override;
    double GetPrice(int start_level, int last_level) const;

private:
    int parameter_link() const override { return stat_design().link_param; }
    void Queue() const override;
};

// A costume of the mech. It counts only once every part is owned.
class ZodoCostumeItem final : public GrowthItem {
public:
    explicit ZodoCostumeItem(ZodoCostumeID id) : GrowthItem(static_cast<int>(id)) {}

    std::string key() const;
    const ZodoCostumeDesign& costume_design() const;
    std::string name() const;
    bool is_max_level() const { return level() >= costume_design().max_level; }
    double GetAbility(int level = 0) const override;
    double GetPrice(int start_level, int last_level) const;

private:
    int parameter_link() const override { return costume_design().link_parm_index; }
    void Queue() const override;
};

// The picture of a part in the colours of the mech's worn costume, or of the first costume when that costume
// has no pictures.
std::string PartPicture(PartsID id);

// The mech's limit-break level, which caps its stats.
class ZodoMaxupItem {
public:
    explicit ZodoMaxupItem(int level = 1) : level_(level) {}

    int level() const { return level_; }
    void set_level(int level);
    const ZodoMaxUpDesign& design() const;
    static int max_level();
    int limit_level() const { return design().unlock_stat_count; }
    bool is_complete() const { return level_ >= max_level(); }
    // Cash for the next limit-break.
    double price() const;

private:
    Saved<int> level_;
};

}  // namespace ember
