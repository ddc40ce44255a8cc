#include "game/growth/entry.h"

#include "game/growth/upgrade_page.h"
#include "game/ui/ui_assistant.h"

namespace ember {

Ref<Page> OpenUpgradePage() {
    return OpenPage<UpgradePage>(SafeAreaType::back_safe_area).get();
}

}  // namespace ember
