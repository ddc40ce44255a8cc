#pragma once

#include <optional>

#include "game/shop/entry.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {

// Lists the operators' mail and the player's purchases. MailAssistant does the receiving.
class MailBoxPage final : public Page {
public:
    // Without a tab, the one that was shown last.
    static void Show(std::optional<MailCategory> tab);

private:
    MailCategory catetory() const { return MailCategory{tabs->current()}; }
    void Bind() override;
    void OnUpdate() override;
    void ShowTab(MailCategory tab);
    void Refresh();
    void OnClickAllReceive() const;

    Field<TabStrip> tabs{this, "tabs"};
    Field<Object> dot_admin{this, "dot_admin"};
    Field<Object> dot_shop{this, "dot_shop"};
    Field<ListView> admin_scroll{this, "admin_scroll"};
    Field<ListView> purchase_scroll{this, "purchase_scroll"};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<Button> btn_all_receive{this, "btn_all_receive"};
    Field<Object> busy{this, "busy"};
};

}  // namespace ember
