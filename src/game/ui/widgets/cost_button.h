#pragma once

#include <cstdint>
#include <string>

#include "game/ui/controls.h"

namespace ember {

enum class ItemID : int32_t;

// A button that pays for something, with its caption above the item it costs and the amount:
// <CostButton name="btn_start"/>. The mode entry pages start runs with it, the exchange trades with it.
class CostButton final : public Component {
public:
    // The cost is written "x10"; the button can be pressed only when `can_press`.
    void Show(const std::string& title, ItemID item, double cost, bool can_press);

    Field<Button> self{this, ""};
    Field<Image> img_icon{this, "img_icon"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_ticket_count{this, "txt_ticket_count"};
};

}  // namespace ember
