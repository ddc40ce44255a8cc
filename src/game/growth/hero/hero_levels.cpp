/*
 * Prices and sells hero levels in batches. The cap and the price both count from rir_level, the
 * level that is bought, while the log reports total_rir_level. A purchase is checked, priced and
 * spent first; sounds, quests and the log follow only when it went through.
 */
#include "game/growth/hero/hero_levels.h"

#include "game/core/audio_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

void Report(int levels, const Price& paid) {
    CurrentUser& user = CurrentUser::main();
    Online::FALog("char_lv", {{std::to_string(user.total_rir_level()), 1}});
    LogWithLevels("log_char_levelup", {{"chapter", user.real_chapter()},
                                       {"stage", user.real_stage_number()},
                                       {"lvup_range", levels},
                                       {"keep_coin", user[paid.item]},
                                       {"use_coin", paid.amount}});
}

}  // namespace

Price HeroLevelsPrice(int levels) {
    const int level = CurrentUser::main().rir_level();
    // The price spans the whole batch: 10 levels from level 20 ask for the price from 20 to 30.
    return {ItemID::game_money, AbilityAssistant::main().GetLevelupPrice(level, level + levels)};
}

bool HeroLevelsFitCap(int levels) {
    // A batch fits whole or not at all. With a cap of 100, level 90 can take 10 more and level 95
    // cannot.
    return CurrentUser::main().rir_level() + levels <= AbilityAssistant::main().max_level();
}

bool CanBuyHeroLevels(int levels) {
    // The cap comes first, so no price is asked for levels beyond it.
    return HeroLevelsFitCap(levels) && HeroLevelsPrice(levels).CanBePaid();
}

bool BuyHeroLevels(int levels) {
    if (!CanBuyHeroLevels(levels)) return false;
    CurrentUser& user = CurrentUser::main();
    const Price price = HeroLevelsPrice(levels);
    const auto raise = [&] { user.set_rir_level(user.rir_level() + levels); };
    if (!Spend({price}, raise, {PlayerTable::user_profile})) return false;

    PlaySound("rir_levelup");
    PlaySound("voice_rir_levelup");
    // Both quest counters advance by the number of levels bought, so one purchase of 10 counts as
    // 10.
    QuestAssistant::Refresh(levels, {QuestID::rir_level_up});
    QuestAssistant::Refresh(levels, NewbieType::rir_level_up);
    Report(levels, price);
    return true;
}

}  // namespace ember
