/*
 * Looks an item up in the goods chart and turns its row into a grade, texts and sprites. An id
 * without a row still gets a usable answer from each lookup, so callers need not check first.
 */
#include "game/equipment/goods_look.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"

namespace ember {

int GoodsGrade(ItemID id) {
    const GoodsDesign* row = ChartAssistant::main().goods.Find(id);
    return row ? row->ui_grade : 1;
}

std::string GoodsIconName(ItemID id) {
    return NameOf(id);
}

// Only goods have phrases; anything else is named by its number.
std::string GoodsName(ItemID id) {
    const int number = static_cast<int>(id);
    return ChartAssistant::main().goods.Contains(id) ? Phrase(Format("item/{0}/name", number))
                                                     : ToText(number);
}

std::string GoodsDescription(ItemID id) {
    // Empty rather than the number that GoodsName falls back to, as a number would tell nothing
    // here.
    if (!ChartAssistant::main().goods.Contains(id)) return "";
    return Phrase(Format("item/{0}/desc", static_cast<int>(id)));
}

void ShowGoods(ItemID id, Image& frame, Image& icon, Text& grade) {
    const int number = GoodsGrade(id);
    const Sprite* graded = AtlasAssistant::GetIcon(Format("ui_cell_{0}", number));
    // A grade without a frame sprite of its own gets the plain frame, while the badge still shows
    // the grade's number.
    frame.set_sprite(graded ? graded : AtlasAssistant::GetIcon("ui_cell_plain"));
    icon.set_sprite(AtlasAssistant::GetIcon(GoodsIconName(id)));
    grade.set_text(ToText(number));
}

}  // namespace ember
