/*
 * Flips the player between boss and farming mode and restarts the main stage in the new one. The
 * mode lives in the player's isBoss flag; the widget keeps no copy and draws itself from the flag
 * when it is enabled. The gate decides apart from that whether the button can be pressed.
 */
#include "game/core/session.h"
#include "game/data/ids/content_id.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/server/current_user.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

// Switches between pressing on to the bosses and farming the present round.
class BossButton final : public HudWidget, public ILocalized {
    void OnCreate() override {
        // Watched once at creation, while UnLock runs at each enabling, after the button has been
        // drawn.
        gate_.Watch(
            {.content = ContentID::boss,
             .show =
                 [this](bool open) {
                     img_lock->SetActive(!open);
                     btn_boss->set_interactable(open);
                 },
             // A player who is farming must always have the way back.
             .also_open =
                 [] { return CurrentUser::main().first_failed_boss || !CurrentUser::main().isBoss; }});
    }

    void OnEnable() override {
        while_shown += OnClick(btn_boss, [] { OnClickBoss(); });
        const bool advancing = CurrentUser::main().isBoss;
        btn_boss->image()->SetSprite(advancing ? "ui_button_violet" : "ui_button_red");
        img_run->SetActive(advancing);
        img_boss->SetActive(!advancing);
        img_speech->SetVisible(!advancing);
        // The speech image and the label depend on the language as well as on the mode, so they
        // share the path that a change of language takes.
        RequiredLocalizationKeys();
        gate_.UnLock();
    }

    void RequiredLocalizationKeys() override {
        img_speech->SetSprite(Format("boss_speech_{0}", LocalizationAssistant::main().current_language));
        txt_boss->set_text(Phrase(CurrentUser::main().isBoss ? "UI/main/roop_on" : "UI/main/roop_off"));
    }

    static void OnClickBoss() {
        // A tap during quitting must neither flip the flag nor start another stage.
        if (SessionAssistant::main().quitting) return;
        // The flag flips before the stage is started, so that the new run finds the new mode.
        CurrentUser::main().isBoss = !CurrentUser::main().isBoss;
        Project::RunMainStage();
    }

    Field<Button> btn_boss{this, "btn_boss"};
    Field<Object> img_boss{this, "img_boss"};
    Field<Image> img_speech{this, "img_speech"};
    Field<Object> img_run{this, "img_run"};
    Field<Text> txt_boss{this, "txt_boss"};
    Field<Object> img_lock{this, "img_lock"};
    UnlockGate gate_;
};

const ComponentClass<BossButton> kClass;

}  // namespace
}  // namespace ember
