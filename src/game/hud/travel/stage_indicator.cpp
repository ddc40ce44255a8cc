/*
 * Shows the player's stage and round on the main screen and leads to the map and to the videos.
 * The label and slider are drawn when the widget is enabled, and again when the player is
 * refreshed, the session progresses or the language changes. Each button starts a routine that
 * shows a spinner while it waits.
 */
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/hud/travel/move_chapter_page.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"
#include "game/shop/entry.h"

namespace ember {
namespace {

// Says where the player is and how far off the boss, and opens the map.
class StageIndicator final : public HudWidget, public ILocalized {
    void OnEnable() override {
        while_shown += CurrentUser::main().refreshed.Subscribe([this] { Refresh(); });
        while_shown += SessionAssistant::main().progressed.Subscribe([this] { Refresh(); });
        // Both buttons share opening_, so while one of the two is still loading, a tap on either
        // does nothing.
        while_shown += OnClick(btn_move, [this] {
            if (!opening_.running()) opening_ = Start(OpenMap());
        });
        while_shown += OnClick(btn_youtube, [this] {
            if (!opening_.running()) opening_ = Start(OpenYoutube());
        });
        // Both spinners start hidden, in whatever state the last showing left them.
        spinner->SetActive(false);
        video_spinner->SetActive(false);
        Refresh();
    }

    void RequiredLocalizationKeys() override { Refresh(); }

    void Refresh() {
        CurrentUser& user = CurrentUser::main();
        const StageChapterDesign& chapter = ChapterOrLast(SelectedStage().chapter_id);
        const int rounds = AbilityAssistant::main().MaxRoundInStage();
        txt_stage->set_text(Format("{0}  {1}  {2}  {3:00}/{4}",
                                   Phrase(Format("world/{0}/name", chapter.world_id)),
                                   Phrase(Format("chapter/{0}/name", chapter.id)),
                                   Phrase("stage/num_stage", user.stage_number()), user.round(), rounds));
        // The cast makes the division fractional: round 3 of 10 sets the slider to 0.3.
        slr_round->set_value(static_cast<double>(user.round()) / rounds);
    }

    Routine OpenMap() {
        spinner->SetActive(true);
        // The page must wait for this. Its chapter list and its world cells ask which rewards can
        // be claimed as soon as they are drawn, and that answer needs the claims to be loaded.
        co_await LoadChapterRewards();
        spinner->SetActive(false);
        OpenPage<MoveChapterPage>(SafeAreaType::front_safe_area);
    }

    Routine OpenYoutube() {
        video_spinner->SetActive(true);
        co_await OpenVideos();
        video_spinner->SetActive(false);
    }

    Field<Text> txt_stage{this, "txt_stage"};
    Field<Slider> slr_round{this, "slr_round"};
    Field<Button> btn_move{this, "btn_move"};
    Field<Object> spinner{this, "btn_move/spinner"};
    Field<Button> btn_youtube{this, "btn_youtube"};
    Field<Object> video_spinner{this, "btn_youtube/spinner"};
    RoutineHandle opening_;
};

const ComponentClass<StageIndicator> kClass;

}  // namespace
}  // namespace ember
