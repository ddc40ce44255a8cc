/*
 * Records which rewards of a pass step are taken. The setters and StartOver end in
 * PassItem::Queue, which gets the table, key and text from the subclass through virtual calls.
 */
#include "game/items/pass_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"

namespace ember {

void PassItem::set_free_rewarded(bool rewarded) {
    free_rewarded_ = rewarded;
    Queue();
}

void PassItem::set_cash_rewarded(bool rewarded) {
    cash_rewarded_ = rewarded;
    Queue();
}

void PassItem::StartOver() {
    free_rewarded_ = false;
    cash_rewarded_ = false;
    Queue();
}

void PassItem::Queue() const {
    CurrentUser::main().Queue(table(), id, key(), serialize());
}

const PassDesign& StagePassItem::design() const {
    return ChartAssistant::main().stage_pass.At(id);
}

std::string StagePassItem::key() const {
    return Format("c_{0}", id);
}

std::string StagePassItem::serialize() const {
    return Format("{0},{1}", *free_rewarded_, *cash_rewarded_);
}

void DailyPassItem::set_ads_rewarded(bool rewarded) {
    ads_rewarded_ = rewarded;
    Queue();
}

std::string DailyPassItem::key() const {
    // Both daily passes use this prefix; table() keeps their columns apart.
    return Format("p_{0}", id);
}

std::string DailyPassItem::serialize() const {
    return Format("{0},{1},{2}", *free_rewarded_, *cash_rewarded_, *ads_rewarded_);
}

void DailyPassItem::StartOver() {
    // Cleared before the base call, which queues at once: serialize() includes this flag, so the
    // other order would queue its old value.
    ads_rewarded_ = false;
    PassItem::StartOver();
}

const PassDesign& PlayTimePassItem::design() const {
    return ChartAssistant::main().playtime_pass.At(id);
}

const PassDesign& KillCountPassItem::design() const {
    return ChartAssistant::main().killcount_pass.At(id);
}

}  // namespace ember
