/*
 * Readies a pooled health bar for its next owner, and gives the bar a callback that returns the
 * gauge to the pool.
 */
#include "game/battle/actors/gauge.h"

#include "engine/scene/template_registry.h"
#include "game/core/pool_assistant.h"
#include "game/ui/widgets/trailing_bar.h"

namespace ember {
namespace {

const ComponentClass<Gauge> kClass;

}  // namespace

void Gauge::Reset() {
    object().ResetTransform();
    SetVisible(true);
    bar->Fill();
}

void Gauge::Refresh(double current, double max) {
    bar->Show(current, max, [this] { PoolAssistant::main().Restore(*this); });
}

}  // namespace ember
