/*
 * Fills a page about one art, found by its id in the player's records. Show stores the id and the
 * view on the page through the setup callback, and PreBind relies on both when it writes the
 * texts. The plain view stops after the current level and bonus; the reward view goes on to
 * compare them with one level earlier.
 */
#include "game/growth/arts/art_descript_page.h"

#include "game/items/art_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ArtDescriptPage> kClass;

}  // namespace

Ref<ArtDescriptPage> ArtDescriptPage::Show(int art_id, View view) {
    return OpenPage<ArtDescriptPage>(
        SafeAreaType::front_safe_area,
        [art_id, view](ArtDescriptPage& page) {
            page.selected_id = art_id;
            page.view = view;
        },
        {}, true);
}

void ArtDescriptPage::PreBind() {
    const ArtItem& art = CurrentUser::main()[ArtID{selected_id}];
    const int level = art.level();
    const bool at_max = level >= art.art_design().max_level;
    img_art->set_sprite(AtlasAssistant::GetIcon(Format("art_{0:00}", selected_id)));
    txt_name->set_text(Phrase(Format("art/{0}/name", selected_id)));
    txt_ability_name->set_text(art.ability_name());
    arrow->SetActive(view == View::reward);

    if (view == View::plain) {
        txt_level->set_text(at_max ? std::string("Lv.MAX") : Format("Lv.{0}", level));
        txt_ability_value->set_text(Format("<color=#FFFFFF>{0}</color>", art.GetAbilityText(0)));
        return;
    }
    // Level 5 reads Lv.4 then Lv.5; with a maximum of 10, level 10 reads Lv.9 then Lv.MAX.
    txt_level->set_text(at_max ? Format("Lv.{0}\t\t\tLv.MAX", level - 1)
                               : Format("Lv.{0}\t\t\tLv.{1}", level - 1, level));
    // A level of 0 reads as the current one, so the first level shows no gain.
    const double gain = art.GetAbility(0) - art.GetAbility(level - 1);
    // A bonus of 12 that was 10 one level earlier gets a second line for the gain of 2. At level 1
    // both reads are the same, the gain is 0, and only the bonus is written.
    txt_ability_value->set_text(gain <= 0 ? Format("<color=#FFFFFF>{0}</color>", art.GetAbilityText(0))
                                          : Format("{0}\n<color=#FBDB00>({1})</color>", art.GetAbilityText(0),
                                                   art.GetAbilityText(gain)));
}

}  // namespace ember
