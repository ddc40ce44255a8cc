#pragma once

#include <string>

#include "game/items/economy/shortage_button.h"
#include "game/ui/controls.h"
#include "game/ui/message/messages.h"

namespace ember {

class NickNamePage;

// Checks a nickname and has the service store it. What follows is the derived controller's.
class NickNameController : public Controller {
public:
    static bool CheckSlangNickname(const std::string& name);

    virtual void Setup(NickNamePage& page) = 0;
    // Does nothing while an earlier attempt is under way.
    virtual void Submit(NickNamePage& page);

protected:
    // The service has stored the name, and CurrentUser has it.
    virtual void OnRenamed(const std::string& /*old_name*/) {}

private:
    // Gives what to tell the player when the name is refused.
    static Task<std::optional<Message>> Store(std::string name);
    Routine RoutineSubmit(Ref<NickNamePage> page);

    RoutineHandle attempt_;
};

// Where a nickname is typed: the first one, or a paid change.
class NickNamePage final : public PageOf<NickNameController> {
public:
    // A nickname was stored during this opening.
    bool result = false;

    Field<TextField> if_nickname{this, "if_nickname"};
    Field<Text> txt_place_holder{this, "txt_place_holder"};
    Field<Button> btn_create{this, "btn_create"};
    Field<Button> btn_change{this, "btn_change"};
    Field<ShortageButton> btn_short{this, "btn_short"};
    Field<Image> img_goods{this, "img_goods"};
    Field<Text> txt_price{this, "txt_price"};

private:
    void PreBind() override;
    void Bind() override;
    void OpenComplete() override { if_nickname->Focus(); }
};

}  // namespace ember
