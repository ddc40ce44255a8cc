#include "game/battle/effects/text_effect.h"
#include "game/core/content_animator.h"
#include "game/core/object_tag.h"
#include "game/core/pool_assistant.h"
#include "game/data/rows/reward_rows.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

constexpr double kNoticeSeconds = 0.5;

// The notice of one drop. It goes back to the pool when it has been seen.
class GetItemCell final : public IContent {
public:
    void Show(const StageProbabilityDesign& drop) {
        const auto item = static_cast<ItemID>(drop.link_goods_id);
        const bool goods = drop.reward_kind == RewardKind::goods;
        const bool has_item_icon = goods || drop.reward_kind == RewardKind::box;
        img_icon->set_sprite(
            AtlasAssistant::GetIcon(has_item_icon ? ToText(item) : Format("wp_{0}", drop.link_goods_id)));
        txt_count->set_text(Format("x{0}", drop.count));
        if (goods && (item == ItemID::core || item == ItemID::game_money)) {
            if (Object* counter = ObjectTag::GetFirst(Format("{0}_text", item))) {
                TextEffect::Show(Format("+{0}", drop.count), TextEffect::kGainColor, *counter);
            }
        }
        SetVisible(true);
        Start(Play());
    }

private:
    Routine Play() {
        co_await animator->PlayAndWait("appear");
        co_await Seconds(kNoticeSeconds);
        co_await animator->PlayAndWait("disappear");
        PoolAssistant::main().Restore(*this);
    }

    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_count{this, "txt_count"};
    Field<ContentAnimator> animator{this, ""};
};

// Stacks a notice for every extra drop.
class GetItemIndicator final : public HudWidget {
    void OnEnable() override {
        while_shown += ItemCounter::get_item.Subscribe([this](const StageProbabilityDesign& drop) {
            if (auto* cell = PoolAssistant::main().Emit<GetItemCell>("GetItemCell", object()))
                cell->Show(drop);
        });
    }
};

const ComponentClass<GetItemCell> kCell;
const ComponentClass<GetItemIndicator> kIndicator;

}  // namespace
}  // namespace ember
