#include "game/data/ids/content_id.h"
#include "game/hud/menus/rule_menu.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/modes/entry.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

constexpr double kDotSeconds = 2;

// The way into the special modes: it opens their hub, and its dot shows a ticket waiting to be used.
class PlayButton final : public HudWidget {
    void OnCreate() override {
        gate_.Watch(
            {.content = ContentID::play_menu, .show = [this](bool open) { btn_play->SetVisible(open); }});
    }

    void OnEnable() override {
        while_shown += OnClick(btn_play, [] {
            OpenWith<RuleMenu, RuleMenuController>(SafeAreaType::middle_safe_area);
            Project::on_complete_tutorial.Raise();
            // The menu's bubble folds, as at any other touch beside it.
            UIAssistant::main().onfold.Raise();
        });
        Start(Every(kDotSeconds, [this] { dot_play->SetActive(HoldsModeTicket()); }));
        gate_.UnLock();
    }

    Field<Button> btn_play{this, "btn_play"};
    Field<Object> dot_play{this, "dot_play"};
    UnlockGate gate_;
};

const ComponentClass<PlayButton> kClass;

}  // namespace
}  // namespace ember
