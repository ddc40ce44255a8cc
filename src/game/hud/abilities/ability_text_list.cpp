/*
 * Turns ranges of ids into catalogue lines and puts them into a list, whose cells show a title and
 * a value each.
 */
#include "game/hud/abilities/ability_text_list.h"

#include "game/items/ability_assistant.h"
#include "game/ui/controls.h"

namespace ember {
namespace {

class AbilityTextCell final : public Cell<AbilityText> {
    void UpdateContent(const AbilityText& line) override {
        txt_title->set_text(line.Title());
        txt_value->set_text(line.Text());
        // Goes by the place in the list, not by the id, so the stripes alternate across gaps
        // between ranges.
        stripe->SetActive(index() % 2 == 0);
    }

    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_value{this, "txt_value"};
    Field<Object> stripe{this, "stripe"};
};

const ComponentClass<AbilityTextCell> kClass;

}  // namespace

void ShowAbilityLines(ListView& list, const AbilityLines& lines) {
    const std::vector<AbilityText>& catalogue = AbilityAssistant::main().texts;
    std::vector<AbilityText> shown;
    for (const IntRange& range : lines) {
        for (const int64_t id : range.Values()) {
            // An id without a line in the catalogue is left out, and the rest close up.
            const auto line = std::ranges::find(catalogue, static_cast<AbilityTextID>(id), &AbilityText::id);
            if (line != catalogue.end()) shown.push_back(*line);
        }
    }
    list.SetItems(std::move(shown));
    list.JumpTo(0);
}

}  // namespace ember
