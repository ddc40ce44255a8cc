/*
 * Runs a menu button and the bubble of shortcuts behind it. OnEnable wires clicks and events into
 * while_shown, folds the bubble and starts a repeating check of the red dots. The open state lives
 * in Project::main().open_bubble, where code outside this widget can reach it, and ShowBubble sets
 * that flag and the bubble object together. OnDisable clears the flag without touching the bubble,
 * which the next OnEnable folds.
 */
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/data/ids/content_id.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/server/current_user.h"
#include "game/shop/attendance/entry.h"
#include "game/shop/entry.h"
#include "game/social/entry.h"
#include "game/ui/reading/reading_page.h"
#include "game/ui/ui_assistant.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

// A bonus may fall due at midnight with the screen left open.
constexpr double kDotSeconds = 2;

// The menu button at the foot of the field, and the bubble of shortcuts that it folds out.
class BottomMenu final : public HudWidget {
    void OnCreate() override {
        gate_.Watch(
            {.content = ContentID::content_menu, .show = [this](bool open) { btn_menu->SetVisible(open); }});
    }

    void OnEnable() override {
        // The play button raises onfold after its own click, so the bubble also folds for clicks
        // that this widget does not handle.
        while_shown += UIAssistant::main().onfold.Subscribe([this] { ShowBubble(false); });
        CurrentUser& user = CurrentUser::main();
        while_shown += user.refreshed.Subscribe([this] { RefreshMenuRedDot(); });
        // The operators' mail arrives by itself.
        while_shown += user.changed.Subscribe([this](const PlayerChange& change) {
            // Changes of other tables are ignored here; the refreshed event and the repeating
            // check pick up the rest.
            if (change.table == PlayerTable::user_mail) RefreshMenuRedDot();
        });
        while_shown += OnClick(btn_menu, [this] {
            // The shared flag decides the direction: a click folds the bubble while open_bubble is
            // true and opens it while it is false.
            ShowBubble(!Project::main().open_bubble);
            Project::on_complete_tutorial.Raise();
        });
        Shortcut(btn_strategy, [] { OpenDocument(Document::guide); });
        Shortcut(btn_mail, [] { OpenMailBox(); });
        Shortcut(btn_daily_bonus, [] { OpenDailyBonus(); });
        Shortcut(btn_weekly_bonus, [] { OpenWeeklyBonus(); });
        Shortcut(btn_spinwheel, [] { OpenSpinWheel(); });
        Shortcut(btn_setting, [] { OpenSettings(); });
        Shortcut(btn_power_saving, [] { OpenPowerSaving(); });
        Shortcut(btn_coupon, [] { OpenCouponList(); });
        // Starts folded whatever the flag held before. This call also gives the dots their first
        // values.
        ShowBubble(false);
        Start(Every(kDotSeconds, [this] { RefreshMenuRedDot(); }));
        gate_.UnLock();
    }

    void OnDisable() override {
        HudWidget::OnDisable();
        // Or the back key would go on closing a bubble that nobody sees.
        if (Project::Exists()) Project::main().open_bubble = false;
    }

    // Every shortcut in the bubble also ends a tutorial step that points at it, and folds the bubble.
    void Shortcut(const Ref<Button>& button, std::function<void()> action) {
        // The handler owns the action, since it runs long after Shortcut has returned. Folding
        // comes last, and because ShowBubble refreshes the dots, they are read again after the
        // action has been called.
        while_shown += OnClick(button, [this, action = std::move(action)] {
            action();
            Project::on_complete_tutorial.Raise();
            ShowBubble(false);
        });
    }

    void ShowBubble(bool open) {
        Project::main().open_bubble = open;
        bubble->SetActive(open);
        RefreshMenuRedDot();
    }

    // Asks each source once and keeps the answers, so the menu's dot always agrees with the four
    // others. With only a spin ticket held, dot_spinwheel and dot_menu light up and the mail,
    // daily and weekly dots stay dark.
    void RefreshMenuRedDot() {
        const bool mail = HasMail();
        const bool daily = IsDailyBonusDue();
        const bool weekly = IsWeeklyBonusDue();
        const bool wheel = HasSpinTicket();
        dot_mail->SetActive(mail);
        dot_daily_bonus->SetActive(daily);
        dot_weekly_bonus->SetActive(weekly);
        dot_spinwheel->SetActive(wheel);
        dot_menu->SetActive(mail || daily || weekly || wheel);
    }

    Field<Button> btn_menu{this, "btn_menu"};
    Field<Object> dot_menu{this, "dot_menu"};
    Field<Object> bubble{this, "bubble"};
    Field<Button> btn_strategy{this, "btn_strategy"};
    Field<Button> btn_mail{this, "btn_mail"};
    Field<Object> dot_mail{this, "dot_mail"};
    Field<Button> btn_daily_bonus{this, "btn_daily_bonus"};
    Field<Object> dot_daily_bonus{this, "dot_daily_bonus"};
    Field<Button> btn_weekly_bonus{this, "btn_weekly_bonus"};
    Field<Object> dot_weekly_bonus{this, "dot_weekly_bonus"};
    Field<Button> btn_spinwheel{this, "btn_spinwheel"};
    Field<Object> dot_spinwheel{this, "dot_spinwheel"};
    Field<Button> btn_setting{this, "btn_setting"};
    Field<Button> btn_power_saving{this, "btn_power_saving"};
    Field<Button> btn_coupon{this, "btn_coupon"};
    UnlockGate gate_;
};

const ComponentClass<BottomMenu> kClass;

}  // namespace
}  // namespace ember
