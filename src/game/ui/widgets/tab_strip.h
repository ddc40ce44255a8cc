#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/field.h"

namespace ember {

// A row of tabs that remembers the chosen one between the openings of its page, dims the others' titles, and
// may show one view for each tab. The views are the children of the sibling that `views` names, in tab order:
//
//     <Tabs class="TabStrip" views="views" first="1"> <Tab .../> <Tab .../> </Tabs>
//     <box name="views"> <column .../> <column .../> </box>
//
// The page subscribes to `chosen` in Bind, and calls Reopen in AfterBind.
class TabStrip final : public Component {
public:
    int current() const { return current_; }
    // As a tap would, but also when that tab is the chosen one already.
    void Choose(int index);
    void Reopen() { Choose(current_); }
    // The position of the tab of that name, if there is one.
    std::optional<int> IndexOf(std::string_view name) const;
    std::string NameOf(int index) const;

    // Raised once the tab's view is shown.
    Signal<int> chosen;

private:
    void OnLoad(const TemplateNode& node) override;
    void Show(int index);

    Field<ToggleGroup> group_{this, ""};
    std::string views_name_;
    int current_ = 0;
    Subscription on_selection_;
};

}  // namespace ember
