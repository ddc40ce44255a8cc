#pragma once

#include <string>

#include "game/items/economy/shortage_button.h"
#include "game/ui/controls.h"
#include "game/ui/message/messages.h"
#include "platform/service/server_response.h"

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
    // What to tell the player when the service turns a name away.
    static Message RefusalOf(const platform::ServerResponse& response);

    // Has the service store a name that passed every check, here for nothing. None when the page may close:
    // the name was stored and Rename called, or the service's answer is still to come.
    virtual Task<std::optional<Message>> Store(std::string name);
    // Gives CurrentUser the name that the service has stored.
    void Rename(const std::string& name);
    virtual void OnRenamed(const std::string& /*old_name*/) {}

private:
    // What to tell the player when the name is refused before it is stored.
    static Task<std::optional<Message>> Check(std::string name);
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
