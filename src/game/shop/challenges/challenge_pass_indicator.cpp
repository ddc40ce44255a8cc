#include "game/data/ids/content_id.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/server/current_user.h"
#include "game/server/daily_resets.h"
#include "game/server/online.h"
#include "game/shop/challenges/challenge_claims.h"
#include "game/shop/challenges/challenge_pages.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

constexpr double kDotSeconds = 1.5;

// The main screen's way to the challenges, with a dot while a step can be claimed. It looks again as the
// player changes; the attendance step of a new day, or of a ladder that starts over,
// is seen at the next look.
class ChallengePassIndicator final : public HudWidget {
    void OnCreate() override {
        gate_.Watch({.content = ContentID::challenge_pass,
                     .show = [this](bool open) { btn_challenge->SetVisible(open); }});
    }

    void OnEnable() override {
        while_shown += OnClick(btn_challenge, [] {
            ChallengePassPage::Show();
            const CurrentUser& user = CurrentUser::main();
            Online::FALog("log_chal_click",
                          {{"char_lv", user.total_rir_level()}, {"account_lv", user.account_level()}});
        });
        CurrentUser& user = CurrentUser::main();
        while_shown += user.refreshed.Subscribe([this] { RefreshRedDot(); });
        // Kills raise the account level, and they refresh nothing on their own.
        while_shown += user.changed.Subscribe([this](const PlayerChange& change) {
            if (CurrentUser::main().AccountLevelsGained(change) > 0) RefreshRedDot();
        });
        Start(Every(kDotSeconds, [this] { RefreshRedDot(); }));
        gate_.UnLock();
    }

    void RefreshRedDot() {
        AttendanceChallengeRestart(CurrentUser::main());
        dot->SetActive(HasRewardableChallenge());
    }

    Field<Button> btn_challenge{this, "btn_challenge"};
    Field<Object> dot{this, "dot_challenge"};
    UnlockGate gate_;
};

const ComponentClass<ChallengePassIndicator> kClass;

}  // namespace
}  // namespace ember
