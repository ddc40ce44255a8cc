#include "game/growth/upgrade_page.h"

#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<UpgradePage> kClass;

}  // namespace

void UpgradePage::Bind() {
    disposer += tabs->chosen.Subscribe([](int) { Project::onCompleteTutorial.Raise(); });
}

}  // namespace ember
