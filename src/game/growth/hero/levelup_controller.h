#pragma once

#include "engine/canvas/text.h"
#include "game/core/localization_assistant.h"
#include "game/core/view.h"
#include "game/growth/common/hero_doll.h"

namespace ember {

// The growth page's tab that sells hero levels. It shows what the next level adds, beside a doll of the hero
// that cheers at every purchase.
class LevelupController final : public GameComponent, public ILocalized {
public:
    void RequiredLocalizationKeys() override { Refresh(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClickLevelup(int levels);

    Field<Text> txt_rir_level{this, "txt_rir_level"};
    Field<Text> txt_contents_level{this, "txt_contents_level"};
    Field<Text> txt_current_attack{this, "txt_current_attack"};
    Field<Text> txt_next_attack{this, "txt_next_attack"};
    Field<Text> txt_current_hp{this, "txt_current_hp"};
    Field<Text> txt_next_hp{this, "txt_next_hp"};
    Field<Object> buttons{this, "buttons"};
    Field<Object> rir_parent{this, "rir_parent"};
    Field<ClipPlayer> numbers{this, "numbers"};

    HeroDoll doll_;
};

}  // namespace ember
