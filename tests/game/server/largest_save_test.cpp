// The game's largest save against the service's bounds on one write: a player who owns everything at its
// highest level, with every table queued, must fit in half of each.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "backend/play/player_rows.h"
#include "base/enum_names.h"
#include "game/data/chart_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_records.h"
#include "game/modes/huge_boss/huge_boss_records.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/own_everything.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

// More than anyone could hold, in as many digits as a stored amount has.
constexpr double kHoard = 123'456'789'012;

TEST(LargestSave, EverythingOwnedSavesInOneWriteWithinHalfTheServicesBounds) {
    TestDevice device;
    device.Play();
    CurrentUser& user = CurrentUser::main();
    GiveAllEquipment(user, ChartAssistant::main());
    GiveAllGrowth(user, ChartAssistant::main());
    for (const auto& [id, name] : EnumNames(ItemID{})) user.Set(id, kHoard);
    for (const PassListDesign& pass : ChartAssistant::main().pass_list)
        user.Set(PassType{pass.shop_id}, true);
    // The modes' records, which are read when their entry pages first open, at their best.
    device.Await(LoadAgitRecords());
    device.Await(LoadHugeBossRecords());
    for (AgitStatistic& record : user.agit_sessions) record.set_kill({true, true, true});
    for (HugeBossStatistic& record : user.huge_boss_sessions) {
        record.set_best_damage(kHoard);
        record.set_win(true);
    }
    for (DefenceStatistic& record : user.defence_sessions) record.set_best(999'999, 999);
    user.brother_dungeon_statistic().set_best_boss_kill(999'999);
    user.brother_dungeon_statistic().set_best_brother_kill(999'999);
    std::vector<RowUpdate> everything;
    for (const auto& [table, name] : EnumNames(PlayerTable{})) {
        if (!BackEndAssistant::main().indates.contains(table))
            device.Await(BackEndAssistant::main().GetMyData(table));
        everything.emplace_back(table);
    }

    const std::size_t sent_before = device.requests.size();
    const Future<bool> saved = Save(std::move(everything));
    ASSERT_TRUE(device.WaitUntil([&] { return saved.ready(); }, 10));
    EXPECT_TRUE(saved.value()) << "the service refused it";

    std::vector<const protocol::Request*> writes;
    for (std::size_t i = sent_before; i < device.requests.size(); ++i) {
        if (device.requests[i].operation == "rows/write") writes.push_back(&device.requests[i]);
    }
    ASSERT_EQ(writes.size(), 1u);
    const std::string& body = writes.front()->body;
    const nlohmann::json write = nlohmann::json::parse(body);
    const std::size_t updates = write.at("updates").size();
    std::size_t columns = 0;
    for (const nlohmann::json& update : write.at("updates")) {
        columns += update.at("columns").size();
        std::cout << update.at("table").get<std::string>() << ": " << update.at("columns").size()
                  << " columns\n";
    }
    std::cout << "The largest save: " << columns << " columns in " << updates << " updates, " << body.size()
              << " bytes\n";
    EXPECT_LE(2 * columns, backend::kMaxColumnsAWrite);
    EXPECT_LE(2 * updates, backend::kMaxUpdates);
    EXPECT_LE(2 * body.size(), backend::kMaxWriteBytes);
}

}  // namespace
}  // namespace ember
