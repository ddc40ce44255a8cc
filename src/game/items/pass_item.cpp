#include "game/items/pass_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"

namespace ember {

const PassDesign& StagePassItem::design() const {
    return ChartAssistant::main().stage_pass.At(id);
}

TableParam StagePassItem::param() const {
    return {{Format("c_{0}", id), Format("{0},{1}", free_rewarded, cash_rewarded)}};
}

std::string DailyPassItem::serialize() const {
    return Format("{0},{1},{2}", free_rewarded, cash_rewarded, ads_rewarded);
}

TableParam DailyPassItem::param() const {
    return {{Format("p_{0}", id), serialize()}};
}

const PassDesign& PlayTimePassItem::design() const {
    return ChartAssistant::main().playtime_pass.At(id);
}

const PassDesign& KillCountPassItem::design() const {
    return ChartAssistant::main().killcount_pass.At(id);
}

}  // namespace ember
