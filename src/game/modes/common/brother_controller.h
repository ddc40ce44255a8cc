#pragma once

#include "game/battle/actors/boss_controller.h"

namespace ember {

// The enemies of the two brother modes. Like the stage boss they stand their ground and strike a hero within
// reach now and then, but they wear a health bar, keep their size unless they are bosses, and die quickly,
// raising only the first kill event: the mode pays for them.
class BrotherController final : public BossController {
public:
    void Setup(Monster& monster) override;
    Routine Playing(Monster& monster) override;

protected:
    void ShowHP(Monster& monster) override { MonsterController::ShowHP(monster); }
    Routine Destroying(Monster& monster, AttackSubjectType subject) override;
};

}  // namespace ember
