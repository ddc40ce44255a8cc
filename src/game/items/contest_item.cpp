/*
 * Holds a contest's three drawn abilities, works out their bonuses, and turns them to and from
 * text. A slot stores an ability id and looks up its parameter row on first use. Setting the slots
 * queues the contest's column at once, while loading them from text queues nothing.
 */
#include "game/items/contest_item.h"

#include <cmath>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kHighestGrade = 5;

}  // namespace

void ContestAbilityItem::Reset(int id) {
    id_ = id;
    // The cached row belongs to the old id; if it stayed, the slot would go on giving the previous
    // ability's bonus.
    parameter_design_ = nullptr;
}

const ContestAbilityDesign* ContestAbilityItem::design() const {
    return id_ > 0 ? ExpectRow(ChartAssistant::main().contest_ability, id_) : nullptr;
}

const ParameterDesign* ContestAbilityItem::parameter_design() const {
    // Without a design nothing is cached, so the next call looks again.
    if (!parameter_design_ && design()) parameter_design_ = &FirstOfGroup(design()->link_param);
    return parameter_design_;
}

bool ContestAbilityItem::is_max() const {
    return design() && design()->grade == kHighestGrade;
}

double ContestAbilityItem::GetAbility() const {
    const ParameterDesign* row = parameter_design();
    return row ? row->value_default : 0;
}

std::string ContestAbilityItem::GetAbilityText(double value) const {
    const ParameterDesign* row = parameter_design();
    return row ? BonusText(KindOf(*row), std::abs(value)) : "";
}

std::string ContestItem::key() const {
    return Format("c_{0}", id);
}

const ContestDesign& ContestItem::design() const {
    return RowOrBlank(ChartAssistant::main().contest, id);
}

bool ContestItem::contest_able() const {
    const ContestDesign* contest = ExpectRow(ChartAssistant::main().contest, id);
    return contest && CurrentUser::main().tier().grade() >= contest->condition_tier;
}

void ContestItem::set_ability(const Slots& slots) {
    NoteValue(ability_);
    ability_ = slots;
    CurrentUser::main().Queue(PlayerTable::user_contest, id, key(), Serialize());
}

std::string ContestItem::Serialize() const {
    // An empty middle slot is written as 0, as in "7,0,12", which keeps the other ids in place.
    return Format("{0},{1},{2}", ability_[0].id(), ability_[1].id(), ability_[2].id());
}

void ContestItem::Deserialize(Reading, const TypedColumn& text) {
    const auto fields = text.Split(ability_.size());
    Slots stored;
    // The ids are checked while filling a separate set, so a bad third field leaves ability_
    // whole. An id below 0 passes the check and acts as an empty slot.
    for (size_t slot = 0; slot < stored.size(); ++slot) {
        const int ability_id = fields[slot].Int();
        if (ability_id > 0 && !ChartAssistant::main().contest_ability.Contains(ability_id)) {
            throw BadColumn(Format("unknown contest ability {0}", ability_id));
        }
        stored[slot].Reset(ability_id);
    }
    NoteValue(ability_);
    ability_ = stored;
}

}  // namespace ember
