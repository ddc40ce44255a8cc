#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/stored_row.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_rows.h"

namespace ember {

// A player, the clock and the ability engine on tables small enough to work figures out by hand.
class SmallGame : public testing::Test {
protected:
    SmallGame();
    ~SmallGame() override;

    static StoredRow RowOf(const TableParam& columns);
    // Loads a player who has something from every source of bonuses.
    void LoadEquippedHero();
    void RunFor(double seconds, double frame = 0.25);

    TestCharts charts;
    Scene scene;
    CurrentUser& user;
    AbilityAssistant& ability;
};

}  // namespace ember
