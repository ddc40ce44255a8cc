#pragma once

#include "game/ui/controls.h"
#include "game/ui/unlock_gate.h"

namespace ember {

// An overlay that covers a control until its content opens, and tells when that will be:
// <button class="LockButton" content="weapon"/>. With hide="true" a tap on it says nothing.
// The chapter and stage that open the content; empty when it has no row.
std::string UnlockCondition(ContentID content);

class LockButton final : public Component {
public:
    bool IsOpen() const { return gate_.IsOpen(); }

private:
    void OnLoad(const TemplateNode& node) override;
    void OnCreate() override;
    std::string Condition() const { return UnlockCondition(content_id_); }

    Field<Button> btn_lock{this, ""};
    OptionalField<Text> txt_title{this, "txt_title"};
    ContentID content_id_{};
    bool hide_ = false;
    UnlockGate gate_;
    Subscription on_click_;
};

}  // namespace ember
