#pragma once

#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/ui/page.h"
#include "game/ui/widgets/burst.h"

namespace ember {

// A grade's badge, which arrives with the clip of its grade: "tier_01" to "tier_10".
class TierGradeEffect final : public Component {
public:
    void Show(int grade);

private:
    Field<Image> img_badge{this, "img_badge"};
    Field<ClipPlayer> animator{this, ""};
};

// Says which grade was reached, and what the hero's attack and HP are now.
class TierResultPage final : public Page {
private:
    void Bind() override;
    void OpenComplete() override { burst->Play(); }

    Field<TierGradeEffect> grade{this, "grade"};
    Field<Text> txt_grade{this, "txt_grade"};
    Field<Text> attack{this, "attack"};
    Field<Text> hp{this, "hp"};
    Field<Burst> burst{this, "burst"};
};

}  // namespace ember
