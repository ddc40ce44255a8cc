/*
 * Puts a pooled hero figure under a parent object, in a given costume or the player's current one,
 * and plays its idle and level-up clips.
 */
#include "game/growth/common/hero_doll.h"

#include "base/format.h"
#include "game/battle/actors/rir_doll_controller.h"
#include "game/battle/on_field.h"
#include "game/core/project.h"
#include "game/server/current_user.h"

namespace ember {

void HeroDoll::Show(Object& parent, int costume_id) {
    if (costume_id == 0) costume_id = CurrentUser::main().costume_id();
    // Costume 3 asks the pool for "CS_03".
    rir_ = PoolAssistant::main().Emit<Rir>(Format("CS_{0:00}", costume_id), parent);
    if (!rir_) return;
    rir_->SetController(&Resolve<RirDollController>());
    rir_->Playing();
}

void HeroDoll::Hide() {
    Release(rir_);
}

void HeroDoll::Cheer() {
    if (!rir_) return;
    // Stopped first, so that level-ups in quick succession each start the clip from its beginning.
    rir_->animator->Stop("level_up");
    rir_->animator->Play("level_up");
    rir_->animator->CompleteAndPlay("idle");
}

}  // namespace ember
