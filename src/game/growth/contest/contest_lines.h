// The lines that show a contest's three slots.
#pragma once

#include "engine/animation/clip_player.h"
#include "engine/canvas/text.h"
#include "engine/scene/field.h"

namespace ember {

class ContestAbilityItem;

// One slot's line: the ability's name and bonus, coloured by its grade. "???" while the slot is empty.
class ContestAbilityText final : public Component {
public:
    void Show(const ContestAbilityItem& slot);
    int grade() const { return grade_; }
    // "idle", or the clip of the slot's grade: "grade_01" to "grade_05".
    void Play(bool drawn);

private:
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_value{this, "txt_value"};
    OptionalField<ClipPlayer> animator{this, ""};
    int grade_ = 1;
};

}  // namespace ember
