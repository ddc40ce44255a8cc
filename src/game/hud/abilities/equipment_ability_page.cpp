/*
 * Shows the bonuses of weapons, arts or costumes, using one page for all three. OpenAbilityDetail
 * picks the entry of kDetails for the source and hands it to the page, and Bind then takes the
 * title, the emblem and the visible tabs from it. Choosing a tab fills the list with that
 * category's lines.
 */
#include "game/hud/abilities/ability_text_list.h"
#include "game/hud/entry.h"
#include "game/ui/controls.h"
#include "game/ui/widgets/tab_strip.h"

namespace ember {
namespace {

// The values double as the menu's tab numbers, from all at 0 to proficiency at 4, so their order
// must stay that of the toggles.
enum Category { all, retention, equip, maxup, proficiency };

struct AbilityDetail {
    const char* title_key;
    // What flanks the emblem: two of the things whose bonuses are listed, facing each other.
    const char* left_sprite;
    const char* right_sprite;
    // The portraits of costumes leave room around the figure, so they are drawn larger.
    double sprite_scale;
    // The tabs that are shown; the first is the one that opens.
    std::map<Category, AbilityLines> tabs;
};

const std::map<AbilitySource, AbilityDetail> kDetails = {
    {AbilitySource::weapon,
     {"UI/wp_grade/status_info/title",
      "wp_2164",
      "wp_1163",
      1,
      {{all, {{111, 124}, {133, 134}}},
       {retention, {{43, 48}, 136}},
       {equip, {{49, 53}, 135}},
       {maxup, {{54, 63}, 137}},
       {proficiency, {IntRange(64, 65)}}}}},
    {AbilitySource::art,
     {"UI/art/status_info/title", "art_04", "art_11", 1, {{retention, {{40, 42}, {66, 93}, {125, 131}}}}}},
    {AbilitySource::costume,
     {"UI/costume/status_info/title", "CS_02", "CS_30", 1.4, {{retention, {IntRange(94, 110)}}}}},
};

class EquipmentAbilityPage final : public Page {
public:
    // Must be set before Bind, which reads through it without a check. It points into kDetails,
    // which is constant and outlives the page.
    const AbilityDetail* detail = nullptr;

private:
    void Bind() override {
        txt_title->set_text(Phrase(detail->title_key));
        img_left->SetSprite(detail->left_sprite);
        img_right->SetSprite(detail->right_sprite);
        const double scale = detail->sprite_scale;
        // The negative width mirrors the left picture so that it faces the right one; costumes get
        // {-1.4, 1.4}.
        img_left->object().scale = {-scale, scale};
        img_right->object().scale = {scale, scale};
        const std::vector<Toggle*> toggles = menu->object().Get<ToggleGroup>()->toggles();
        for (int tab = 0; tab < std::ssize(toggles); ++tab) {
            // A tab without an entry is hidden, which also keeps the at() below from being asked
            // for a missing category. For art only toggle 1, retention, remains.
            toggles[tab]->SetVisible(detail->tabs.contains(static_cast<Category>(tab)));
        }
        disposer += menu->chosen.Subscribe(
            [this](int tab) { ShowAbilityLines(*scroll, detail->tabs.at(static_cast<Category>(tab))); });
        // The map is ordered by category, so this is the lowest one present: all for weapons,
        // retention for arts and costumes. The subscription comes first so that this choice can
        // fill the list.
        menu->Choose(detail->tabs.begin()->first);
    }

    Field<Text> txt_title{this, "ribbon/txt_title"};
    Field<Image> img_left{this, "emblem/img_left"};
    Field<Image> img_right{this, "emblem/img_right"};
    Field<TabStrip> menu{this, "menu"};
    Field<ListView> scroll{this, "scroll"};
};

const ComponentClass<EquipmentAbilityPage> kClass;

}  // namespace

// A source without an entry in kDetails makes at() throw, so a new source needs its entry there
// first.
Ref<Page> OpenAbilityDetail(AbilitySource source) {
    return OpenPage<EquipmentAbilityPage>(
        SafeAreaType::front_safe_area,
        [source](EquipmentAbilityPage& page) { page.detail = &kDetails.at(source); });
}

}  // namespace ember
