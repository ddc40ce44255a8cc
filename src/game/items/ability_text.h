#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/items/ability_text_id.h"

namespace ember {

// One labelled line of the ability lists. It holds no value: every call shows the present figure.
class AbilityText {
public:
    AbilityText(AbilityTextID id, std::function<std::string()> text) : id(id), text_(std::move(text)) {}

    AbilityTextID id;

    std::string Title() const;
    std::string Text() const { return text_(); }

private:
    std::function<std::string()> text_;
};

// Every line, in the order in which the pages list them.
std::vector<AbilityText> AbilityTextCatalogue();

}  // namespace ember
