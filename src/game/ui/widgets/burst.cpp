/*
 * Stops a flash still under way before playing it again with the stars.
 */
#include "game/ui/widgets/burst.h"

#include "engine/scene/template_registry.h"

namespace ember {
namespace {

const ComponentClass<Burst> kClass;

}  // namespace

void Burst::Play() {
    flash->Stop();
    flash->Play("flash");
    stars->Play();
}

}  // namespace ember
