#pragma once

#include <optional>

#include "game/core/localization_assistant.h"
#include "game/ui/controls.h"
#include "game/ui/unlock_gate.h"

namespace ember {

// Covers a page while its content is locked, says where it opens in its "txt_lock", and lifts the cover once
// the content opens. It listens only while its page is shown:
//
//     <box class="LockCover" content="tierup"> <box name="cover" blocks="true"> <text name="txt_lock"/>
//     </box> </box>
class LockCover final : public Component, public ILocalized {
public:
    bool IsOpen() const { return gate_ && gate_->IsOpen(); }
    void RequiredLocalizationKeys() override;

private:
    void OnLoad(const TemplateNode& node) override;
    void OnEnable() override;
    void OnDisable() override { gate_.reset(); }

    Field<Object> cover{this, "cover"};
    OptionalField<Text> txt_lock{this, "txt_lock"};
    ContentID content_id_{};
    std::optional<UnlockGate> gate_;
};

}  // namespace ember
