/*
 * Opens the store link before quitting, since the app could not do so afterwards.
 */
#include "game/ui/title/version_check_page.h"

namespace ember {
namespace {

const ComponentClass<VersionCheckPage> kClass;

}  // namespace

void VersionCheckPage::Bind() {
    disposer += OnClick(btn_update, [] {
        Project::OpenURL(Project::InternalAppLink());
        Project::Quit();
    });
}

}  // namespace ember
