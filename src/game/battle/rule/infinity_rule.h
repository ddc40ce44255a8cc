#pragma once

#include <string>
#include <vector>

#include "game/battle/rule/rule.h"

namespace ember {

// The farming loop of the main stage: one group after another, and the round never advances. It also pays
// for the kills and sends the saucer.
class InfinityRule : public IRule {
protected:
    Routine Load() override;
    Task<RuleMode> SessionModes(RuleMode mode) override;
    void CreateRir(Vec2 position) override;
    void OnPrepareToMonsterDestroy(Monster& monster, AttackSubjectType subject) override;
    void Reward(Monster& monster, MonsterType type) override;
    void OnRestore() override;

    // The next group. One that turns out empty takes a while, so that bad data cannot flood the log.
    Routine CreateMonster();
    virtual int ChooseGroup() const;
    // `last` marks the group's last enemy.
    virtual Monster* SpawnMember(const std::string& name, Vec2 position, bool last);

private:
    Routine SendSaucers();
    void PayDyingBosses();

    double last_generate_monster_x_ = 0;
    // Bosses are paid for when their long death is over, or sooner if the level ends or the app leaves.
    std::vector<Lease<Monster>> unpaid_bosses_;
};

}  // namespace ember
