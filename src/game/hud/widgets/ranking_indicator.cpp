#include "game/data/ids/content_id.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/social/entry.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

// The way to the rankings. It always opens on combat power, whichever tab was shown last.
class RankingIndicator final : public HudWidget {
    void OnCreate() override {
        gate_.Watch(
            {.content = ContentID::ranking, .show = [this](bool open) { btn_ranking->SetVisible(open); }});
    }

    void OnEnable() override {
        while_shown += OnClick(btn_ranking, [] {
            OpenRankingPage(RankingCategory::power);
            Project::on_complete_tutorial.Raise();
        });
        gate_.UnLock();
    }

    Field<Button> btn_ranking{this, "btn_ranking"};
    UnlockGate gate_;
};

const ComponentClass<RankingIndicator> kClass;

}  // namespace
}  // namespace ember
