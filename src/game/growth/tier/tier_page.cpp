#include "game/growth/tier/tier_page.h"

#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<TierPage> kClass;

}  // namespace
}  // namespace ember
