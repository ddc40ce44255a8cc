/*
 * Defines the page's ComponentClass object and holds no other logic.
 */
#include "game/growth/hangar/hangar_page.h"

#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<HangarPage> kClass;

}  // namespace
}  // namespace ember
