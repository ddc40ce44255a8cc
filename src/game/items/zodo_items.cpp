/*
 * Computes the mech's stats, costumes and limit-break from chart rows, and gates their bonuses by
 * the parts the player owns. A stat needs its own part or the whole mech, while a costume needs
 * the whole mech. Losing that condition zeroes the bonus but leaves the level as it is. Stats and
 * costumes take their prices from different curves of one table, zodo_ct, and all three kinds save
 * into user_zodo.
 */
#include "game/items/zodo_items.h"

#include "base/format.h"
#include "engine/render/sprite_library.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// A stat row names this part, or a higher one, when it needs the whole mech.
constexpr int kEveryPart = 5;

}  // namespace

std::string ZodoSkillItem::key() const {
    return NameOf(ZodoSkillID{id});
}

void ZodoSkillItem::Queue() const {
    if (!retention()) return;
    CurrentUser::main().Queue(PlayerTable::user_zodo, id, key(), level());
}

const ZodoStatDesign& ZodoSkillItem::stat_design() const {
    return RowOrBlank(ChartAssistant::main().zodo_stat, id);
}

std::string ZodoSkillItem::name() const {
    return Phrase(Format("ui/zodo/{0}/stat_name", id));
}

bool ZodoSkillItem::unlock() const {
    CurrentUser& user = CurrentUser::main();
    const int part = stat_design().parts_id;
    // This test must precede the lookup below, since such a value stands for the whole mech and
    // not for a single part.
    if (part >= kEveryPart) return user.OwnsEveryPart();
    // Asking for a part that does not exist would add it as missing, and so lock the whole mech.
    return part > 0 && user[PartsID{part}];
}

double ZodoSkillItem::GetAbility(int level) const {
    // The qualified call reaches the base calculation; an unqualified one would come back to this
    // override.
    return unlock() ? GrowthItem::GetAbility(level) : 0;
}

double ZodoSkillItem::GetPrice(int start_level, int last_level) const {
    const ZodoStatDesign& design = stat_design();
    return CurvePrice(ChartAssistant::main().zodo_ct, design.cost_value_ct, design.cost_max, start_level,
                      last_level);
}

std::string ZodoCostumeItem::key() const {
    return NameOf(ZodoCostumeID{id});
}

void ZodoCostumeItem::Queue() const {
    if (retention()) CurrentUser::main().Queue(PlayerTable::user_zodo, id, key(), level());
}

const ZodoCostumeDesign& ZodoCostumeItem::costume_design() const {
    return RowOrBlank(ChartAssistant::main().zodo_costume, id);
}

std::string ZodoCostumeItem::name() const {
    return Phrase(Format("ui/zodo/{0}/costume_name", id));
}

double ZodoCostumeItem::GetAbility(int level) const {
    return CurrentUser::main().OwnsEveryPart() ? GrowthItem::GetAbility(level) : 0;
}

double ZodoCostumeItem::GetPrice(int start_level, int last_level) const {
    const ZodoCostumeDesign& design = costume_design();
    return CurvePrice(ChartAssistant::main().zodo_ct, design.link_upgrade_ct, design.upgrade_max_cost,
                      start_level, last_level);
}

std::string PartPicture(PartsID id) {
    // The costume number is padded to two digits, so costume 3 looks for a picture ending in _03
    // and falls back to the one ending in _01.
    std::string worn = Format("{0}_{1:00}", NameOf(id), CurrentUser::main().zodo_costume_id());
    return SpriteLibrary::main().Find(worn) ? worn : Format("{0}_01", NameOf(id));
}

void ZodoMaxupItem::set_level(int level) {
    level_ = level;
    CurrentUser::main().Queue(PlayerTable::user_zodo, 0, "maxup_level", level);
}

const ZodoMaxUpDesign& ZodoMaxupItem::design() const {
    return RowOrBlank(ChartAssistant::main().zodo_maxup, level_);
}

// Levels start at 1 and rows are looked up by level, so the row count is also the highest level:
// with 5 rows, level 5 is complete.
int ZodoMaxupItem::max_level() {
    return static_cast<int>(ChartAssistant::main().zodo_maxup.size());
}

double ZodoMaxupItem::price() const {
    // The row of the present level holds the cost of leaving it. Without a row the step is
    // unaffordable rather than free.
    const ZodoMaxUpDesign* row = ExpectRow(ChartAssistant::main().zodo_maxup, level_);
    return row ? row->unlock_cash_count : kUnaffordable;
}

}  // namespace ember
