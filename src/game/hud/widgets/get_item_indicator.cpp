#include "base/format.h"
#include "base/numbers.h"
#include "game/battle/effects/text_effect.h"
#include "game/core/content_animator.h"
#include "game/core/object_tag.h"
#include "game/core/pool_assistant.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr double kNoticeSeconds = 0.5;

// The notice of one find. It goes back to the pool when it has been seen.
class GetItemCell final : public IContent {
public:
    void Show(const PlayerChange& found) {
        const auto item = static_cast<ItemID>(found.id);
        // Goods and boxes have an item's icon; equipment has its own.
        const bool goods = found.table == PlayerTable::user_inventory;
        img_icon->set_sprite(AtlasAssistant::GetIcon(goods ? ToText(item) : Format("wp_{0}", found.id)));
        // The notice counts in whole numbers, however large the find.
        const int count = Saturate(found.change);
        txt_count->set_text(Format("x{0}", count));
        if (goods && (item == ItemID::core || item == ItemID::game_money)) {
            if (Object* counter = ObjectTag::GetFirst(Format("{0}_text", item))) {
                TextEffect::Show(Format("+{0}", count), TextEffect::kGainColor, *counter);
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

// Stacks a notice for every find of the player's.
class GetItemIndicator final : public HudWidget {
    void OnEnable() override {
        while_shown += CurrentUser::main().get_item.Subscribe([this](const PlayerChange& found) {
            if (auto* cell = PoolAssistant::main().Emit<GetItemCell>("GetItemCell", object()))
                cell->Show(found);
        });
    }
};

const ComponentClass<GetItemCell> kCell;
const ComponentClass<GetItemIndicator> kIndicator;

}  // namespace
}  // namespace ember
