/*
 * Draws one chapter of the map from the player's furthest chapter, the selected stage and the
 * claimed rewards. A tap on the move button goes to MoveToChapter; a tap on the reward button
 * claims and then refreshes the whole MoveChapterPage, so the row is drawn from the new state.
 */
#include "game/data/rows/stage_rows.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/hud/travel/move_chapter_page.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

// One chapter of the map, with its reward and the way there.
class ChapterCell final : public Cell<StageChapterDesign> {
    void Initialize() override {
        subscriptions += OnClick(btn_move, [this] { MoveToChapter(item().id); });
        subscriptions += OnClick(btn_reward, [this] {
            ClaimChapterReward(item());
            Context<MoveChapterPage>().Refresh();
        });
    }

    void UpdateContent(const StageChapterDesign& chapter) override {
        // With chapter 5 as the furthest and 3 selected, chapter 3 is bright, 5 is plain and can
        // be moved to, and 6 is dim and waits.
        const bool reached = chapter.id <= CurrentUser::main().real_chapter();
        const bool playing = chapter.id == SelectedStage().chapter_id;
        card->SetSprite(playing ? "ui_card_bright" : reached ? "ui_card" : "ui_card_dim");
        img_goods->set_sprite(AtlasAssistant::GetIcon(ToText(chapter.reward_id)));
        txt_reward_count->set_text(Format("x{0}", chapter.reward_count));
        txt_name->set_text(Phrase(Format("chapter/{0}/name", chapter.id)));
        img_check->SetActive(IsChapterRewardClaimed(chapter.id));
        btn_move->SetVisible(reached);
        // The furthest chapter counts as reached, yet its reward cannot be claimed until the
        // player has gone beyond it.
        btn_reward->SetVisible(CanClaimChapterReward(chapter.id));
        btn_playing->SetActive(playing);
        btn_wait->SetActive(!reached);
    }

    Field<Image> card{this, ""};
    Field<Image> img_goods{this, "img_icon"};
    Field<Text> txt_reward_count{this, "txt_count"};
    Field<Object> img_check{this, "img_check"};
    Field<Text> txt_name{this, "txt_name"};
    Field<Button> btn_move{this, "btn_move"};
    Field<Button> btn_reward{this, "btn_reward"};
    Field<Object> btn_playing{this, "btn_playing"};
    Field<Object> btn_wait{this, "btn_wait"};
};

const ComponentClass<ChapterCell> kClass;

}  // namespace
}  // namespace ember
