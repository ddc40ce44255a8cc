/*
 * Draws one world of the map and passes a tap on to the page. The page holds the selection: the
 * tap changes it there, the page redraws its list, and the cell reads the selection back while it
 * draws itself.
 */
#include "game/data/chart_assistant.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/hud/travel/move_chapter_page.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// A world is pictured by the first boss on its road.
const Sprite* PictureOf(int world_id) {
    const ChartAssistant& charts = ChartAssistant::main();
    // The way leads from the world's first chapter in table order to that chapter's stage
    // settings, and on to the first entry of their boss group. No chapter, no settings or an empty
    // group gives null.
    const auto* first =
        charts.stage_chapter.FindIf([=](const auto& chapter) { return chapter.world_id == world_id; });
    const StageSettingDesign* stages = first ? charts.stage_setting.Find(first->id) : nullptr;
    if (!stages || stages->boss_group.empty()) return nullptr;
    // Monsters of the group without a thumbnail are passed over, so the picture may come from the
    // second or a later one.
    for (const std::string& boss : charts.stage_monster.At(stages->boss_group.front()).monsters) {
        if (const Sprite* picture = AtlasAssistant::GetThumbnail("Bossalarm_" + boss)) return picture;
    }
    return nullptr;
}

bool HasRewardToClaim(int world_id) {
    // The pointer found turns into true, and null into false: one claimable chapter is enough.
    return ChartAssistant::main().stage_chapter.FindIf([=](const auto& chapter) {
        return chapter.world_id == world_id && CanClaimChapterReward(chapter.id);
    });
}

// One world of the map. Those that the player has not reached cannot be selected.
class WorldCell final : public Cell<StageWorldDesign> {
    void Initialize() override {
        // The item is read at the tap, not when subscribing, so the cell selects whichever world
        // it shows by then.
        subscriptions += OnClick(btn_world, [this] { Context<MoveChapterPage>().SelectWorld(item().id); });
    }

    void UpdateContent(const StageWorldDesign& world) override {
        // Worlds are taken to be reached in the order of their ids. With the furthest chapter in
        // world 3, worlds 1 to 3 are open and 4 is locked.
        const bool reached = CurrentUser::GetWorld(CurrentUser::main().real_chapter()) >= world.id;
        btn_world->set_interactable(reached);
        txt_name->set_text(Phrase(Format("world/{0}/name", world.id)));
        txt_name->color = reached ? Color{} : UIAssistant::disable_color;
        img_boss->set_sprite(PictureOf(world.id));
        img_boss->color = reached ? Color{} : Color::Rgb(0x171429);
        img_lock->SetActive(!reached);
        img_selected->SetActive(Context<MoveChapterPage>().selected_world() == world.id);
        red_dot->SetActive(HasRewardToClaim(world.id));
    }

    Field<Button> btn_world{this, "btn_world"};
    Field<Object> img_selected{this, "img_selected"};
    Field<Image> img_boss{this, "img_boss"};
    Field<Object> img_lock{this, "img_lock"};
    Field<Object> red_dot{this, "red_dot"};
    Field<Text> txt_name{this, "txt_name"};
};

const ComponentClass<WorldCell> kClass;

}  // namespace
}  // namespace ember
