/*
 * Opens the settings and power saving pages, so callers such as the game tab need not include the
 * page classes.
 */
#include "game/social/entry.h"
#include "game/social/power_saving/power_saving_page.h"
#include "game/social/settings/setting_page.h"

namespace ember {

void OpenSettings() {
    OpenPage<SettingPage>(SafeAreaType::front_safe_area);
}

void OpenPowerSaving() {
    OpenPage<PowerSavingPage>(SafeAreaType::front_safe_area);
}

}  // namespace ember
