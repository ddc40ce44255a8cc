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

std::string ZodOSkillItem::key() const {
    return NameOf(ZodOSkillID{id});
}

TableParam ZodOSkillItem::param() const {
    return TableParam().Set(key(), level());
}

void ZodOSkillItem::Queue() const {
    if (!retention()) return;
    CurrentUser::main().Queue(PlayerTable::user_zodo, id, key(), level());
}

const ZodOStatDesign& ZodOSkillItem::stat_design() const {
    return RowOrBlank(ChartAssistant::main().zodo_stat, id);
}

std::string ZodOSkillItem::name() const {
    return Phrase(Format("ui/zodo/{0}/stat_name", id));
}

bool ZodOSkillItem::unlock() const {
    CurrentUser& user = CurrentUser::main();
    const int part = stat_design().parts_id;
    if (part >= kEveryPart) return user.OwnsEveryPart();
    // Asking for a part that does not exist would add it as missing, and so lock the whole mech.
    return part > 0 && user[PartsID{part}];
}

double ZodOSkillItem::GetAbility(int level) const {
    return unlock() ? GrowthItem::GetAbility(level) : 0;
}

double ZodOSkillItem::GetPrice(int start_level, int last_level) const {
    const ZodOStatDesign& design = stat_design();
    return CurvePrice(ChartAssistant::main().zodo_ct, design.cost_value_ct, design.cost_max, start_level,
                      last_level);
}

std::string ZodOCostumeItem::key() const {
    return NameOf(ZodOCostumeID{id});
}

void ZodOCostumeItem::Queue() const {
    if (retention()) CurrentUser::main().Queue(PlayerTable::user_zodo, id, key(), level());
}

const ZodOCostumeDesign& ZodOCostumeItem::costume_design() const {
    return RowOrBlank(ChartAssistant::main().zodo_costume, id);
}

std::string ZodOCostumeItem::name() const {
    return Phrase(Format("ui/zodo/{0}/costume_name", id));
}

double ZodOCostumeItem::GetAbility(int level) const {
    return CurrentUser::main().OwnsEveryPart() ? GrowthItem::GetAbility(level) : 0;
}

double ZodOCostumeItem::GetPrice(int start_level, int last_level) const {
    const ZodOCostumeDesign& design = costume_design();
    return CurvePrice(ChartAssistant::main().zodo_ct, design.link_upgrade_ct, design.upgrade_max_cost,
                      start_level, last_level);
}

std::string PartPicture(PartsID id) {
    std::string worn = Format("{0}_{1:00}", NameOf(id), CurrentUser::main().zodo_costume_id());
    return SpriteLibrary::main().Find(worn) ? worn : Format("{0}_01", NameOf(id));
}

void ZodOMaxupItem::set_level(int level) {
    level_ = level;
    CurrentUser::main().Queue(PlayerTable::user_zodo, 0, "maxup_level", level);
}

const ZodOMaxUpDesign& ZodOMaxupItem::design() const {
    return RowOrBlank(ChartAssistant::main().zodo_maxup, level_);
}

int ZodOMaxupItem::max_level() {
    return static_cast<int>(ChartAssistant::main().zodo_maxup.size());
}

double ZodOMaxupItem::price() const {
    const ZodOMaxUpDesign* row = ExpectRow(ChartAssistant::main().zodo_maxup, level_);
    return row ? row->unlock_cash_count : kUnaffordable;
}

}  // namespace ember
