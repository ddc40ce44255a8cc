/*
 * Sets how the HUD's boss gauge and beginner panel start out, and brings the gauge out whenever
 * on_appear_boss is raised.
 */
#include "game/hud/hud.h"

#include "game/core/object_tag.h"
#include "game/hud/newbie/newbie_indicator.h"
#include "game/hud/widgets/boss_gauge_indicator.h"
#include "game/items/newbie_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<Hud> kClass;

}  // namespace

void Hud::PreBind() {
    ObjectTag::Initialize();
    // Hidden until the subscription made in Bind shows it.
    boss_gauge_indicator->SetVisible(false);
    // The beginner missions, until the last is claimed.
    newbie_indicator->SetVisible(!CurrentUser::main().newbie_item().complete());
}

void Hud::Bind() {
    disposer += Project::on_appear_boss.Subscribe([this] { boss_gauge_indicator->Show(); });
}

}  // namespace ember
