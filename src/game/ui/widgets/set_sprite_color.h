#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/ui/widgets/real_colors.h"

namespace ember {

// Shows an item's grade on its object's graphic: as a colour, or, with grade-sprite="frame_{0}", as the
// sprite for the grade's number.
class SetSpriteColor final : public Component {
public:
    // Every one at or below `root`, hidden ones too, keeping their alpha.
    static void Repaint(const Object& root, ItemColor grade);

    // A grade without a sprite changes nothing.
    void SetColor(ItemColor grade, bool change_alpha);

private:
    void OnLoad(const TemplateNode& node) override;

    std::string sprite_pattern_;
};

}  // namespace ember
