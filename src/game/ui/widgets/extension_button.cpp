/*
 * The arrow's vertical flip is itself the state, which is_on() reads back.
 */
#include "game/ui/widgets/extension_button.h"

namespace ember {
namespace {

const ComponentClass<ExtensionButton> kClass;

}  // namespace

void ExtensionButton::Refresh(bool extended) {
    icon->scale = Vec2(1, extended ? -1 : 1);
}

}  // namespace ember
