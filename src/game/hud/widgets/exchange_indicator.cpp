#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/ui/unlock_gate.h"

namespace ember {
namespace {

constexpr double kDotSeconds = 1.5;

// The way to the exchange centre, with a red dot while an exchange can be paid for.
class ExchangeIndicator final : public HudWidget {
    void OnCreate() override {
        gate_.Watch(
            {.content = ContentID::exchange, .show = [this](bool open) { btn_exchange->SetVisible(open); }});
    }

    void OnEnable() override {
        while_shown += OnClick(btn_exchange, [] {
            OpenExchangePage();
            Project::on_complete_tutorial.Raise();
        });
        Start(Every(kDotSeconds, [this] { dot_exchange->SetActive(CanExchangeOnce()); }));
        gate_.UnLock();
    }

    Field<Button> btn_exchange{this, "btn_exchange"};
    Field<Object> dot_exchange{this, "dot_exchange"};
    UnlockGate gate_;
};

const ComponentClass<ExchangeIndicator> kClass;

}  // namespace
}  // namespace ember
