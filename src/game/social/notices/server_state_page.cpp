#include "game/social/entry.h"
#include "game/ui/controls.h"

namespace ember {

// Says that the server is closed for maintenance. There is no way back into the game.
class ServerStatePage final : public Page, public INotRestore {
    void Bind() override {
        disposer += OnClick(btn_ok, Project::Quit);
        disposer += OnClick(btn_notice, [] { Project::OpenURL(Project::SiteAddress("news")); });
    }

    Field<Button> btn_ok{this, "btn_ok"};
    Field<Button> btn_notice{this, "btn_notice"};
};

namespace {

const ComponentClass<ServerStatePage> kClass;

}  // namespace

// On the top layer, or the loading overlay would hide it.
void OpenServerStatePage() {
    if (UIAssistant::Exists()) OpenPage<ServerStatePage>(SafeAreaType::loading_safe_area);
}

}  // namespace ember
