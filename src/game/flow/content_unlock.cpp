/*
 * Decides whether a content is open by comparing the value in its lock row with the player's
 * stage, the guide step or a given id, depending on the row's lock type.
 */
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_lock_type.h"
#include "game/items/newbie_item.h"
#include "game/server/current_user.h"

namespace ember {

bool Project::ContentUnLock(int content_id, int unlock_id) {
    const ContentLockDesign* lock = ChartAssistant::main().content_lock.Find(content_id);
    // A content without a row stays locked, as does one whose lock type is not handled below.
    if (!lock) return false;
    const CurrentUser& user = CurrentUser::main();
    const auto guide_step = static_cast<float>(user.newbie_item().id());
    switch (static_cast<ContentLockType>(lock->lock_type)) {
        case ContentLockType::start_stage:
            return lock->lock_value <= static_cast<float>(user.real_stage());
        case ContentLockType::start_newbie:
            return lock->lock_value <= guide_step;
        case ContentLockType::finish_newbie:
            // Strict, unlike start_newbie: with a lock value of 5, step 5 opens a start lock, but
            // a finish lock waits for step 6.
            return lock->lock_value < guide_step;
        case ContentLockType::unlock_content:
            return lock->lock_value == static_cast<float>(unlock_id);
        case ContentLockType::first_boss_failed:
            return lock->lock_value == static_cast<float>(content_id);
        default:
            return false;
    }
}

}  // namespace ember
