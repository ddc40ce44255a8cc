/*
 * Keeps the player's step in the beginner chain and its count. Validate drops events whose type or
 * target does not fit, CountAfter works out the new total, and set_count stores it and queues step
 * and count as one text. StartStep and Setup go straight to CountAfter with an amount of 0, so a
 * step that measures the player's state picks up its present value. Reaching a goal does not
 * advance the chain here; that takes a call to StartStep.
 */
#include "game/items/newbie_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/collection_counts.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/typed_column.h"

namespace ember {
namespace {

// The step's count after an event of its own type. Some types measure the player's state instead of adding
// up.
double CountAfter(const NewbieDesign& step, double count, double amount, int target_id) {
    CurrentUser& user = CurrentUser::main();
    switch (static_cast<NewbieType>(step.newbie_type)) {
        case NewbieType::rir_level_up:
            return user.total_rir_level();
        case NewbieType::arrived_chapter:
            return user.real_chapter() - 1;
        case NewbieType::purchased_art:
            return OwnedArtCount(user);
        case NewbieType::levelup_core:
            return user.core_level();
        case NewbieType::proficiency_weapon:
            return user.weapon_grade();
        case NewbieType::tierup:
            return user.tier().grade();
        case NewbieType::specific_levelup_weapon:
            return user[step.link_id].level();
        case NewbieType::maxup_weapon:
            return user[step.link_id].maxup();
        case NewbieType::ads_buff:
            // Without ads there is nothing to watch, so the step is met as soon as it starts.
            return user.remove_ads() ? step.need_count : count + amount;
        case NewbieType::equip_weapon: {
            // The named weapon, or one of its hand that Equip Best ranks above it: a summon may well have
            // brought a better one before the step came, and the step never asks the hero to wear less.
            const bool main_hand = user[step.link_id].weapon_design().type == 1;
            const int worn = main_hand ? user.left_weapon_id() : user.right_weapon_id();
            return worn >= step.link_id ? count + step.need_count : count;
        }
        case NewbieType::levelup_costume:
        case NewbieType::defence_kill_count:
        case NewbieType::complete_hugeboss:
            // Validate also passes events that name no target; those add nothing here unless
            // link_id has the same value.
            return target_id == step.link_id ? count + amount : count;
        default:
            return count + amount;
    }
}

}  // namespace

bool NewbieItem::complete() const {
    // With 30 rows, step 30 is still open and 31 is past the end.
    return std::ssize(ChartAssistant::main().newbie) < id_;
}

const NewbieDesign& NewbieItem::design() const {
    return ChartAssistant::main().newbie.At(id_);
}

void NewbieItem::StartStep(int id) {
    id_ = id;
    // Needs the new id_, which both complete() and design() read. complete() is asked first
    // because design() throws past the end.
    set_count(complete() ? 0 : CountAfter(design(), 0, 0, design().link_id));
}

void NewbieItem::Reset() {
    StartStep(id_);
}

void NewbieItem::Setup() {
    if (!complete()) set_count(CountAfter(design(), count_, 0, design().link_id));
}

void NewbieItem::Validate(NewbieType type, double amount, int target_id) {
    if (complete()) return;
    const NewbieDesign& step = design();
    if (static_cast<int>(type) != step.newbie_type) return;
    if (target_id <= 0 || target_id == step.link_id) set_count(CountAfter(step, count_, amount, target_id));
}

void NewbieItem::set_count(double count) {
    count_ = count;
    // An empty mark equals no step, so the column is normally queued. After a failed read at step
    // 3, counts made in step 3 are not queued, and moving to step 4 queues again.
    if (id_ != unreadable_at_step_)
        CurrentUser::main().Queue(PlayerTable::user_quest, 0, "newbie", Serialize());
}

std::string NewbieItem::Serialize() const {
    return Format("{0},{1}", *id_, *count_);
}

void NewbieItem::Deserialize(Reading, const TypedColumn& column) {
    NoteValue(unreadable_at_step_);
    // Marked before parsing, so that the mark remains if a line below throws.
    unreadable_at_step_ = id_;
    const std::vector<TypedColumn> fields = column.Split(2);
    const int step = fields[0].Int();
    // There is no upper limit, since a step past the last row is how a finished chain is stored.
    if (step < 1) throw BadColumn("no such step");
    count_ = fields[1].Double();
    id_ = step;
    NoteValue(unreadable_at_step_);
    unreadable_at_step_.reset();
}

}  // namespace ember
