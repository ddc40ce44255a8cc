#include "game/hud/hud.h"

#include "game/core/object_tag.h"
#include "game/hud/widgets/boss_gauge_indicator.h"

namespace ember {
namespace {

const ComponentClass<Hud> kClass;

}  // namespace

void Hud::PreBind() {
    ObjectTag::Initialize();
    boss_gauge_indicator->SetVisible(false);
}

void Hud::Bind() {
    disposer += Project::onAppearBoss.Subscribe([this] { boss_gauge_indicator->Show(); });
}

}  // namespace ember
