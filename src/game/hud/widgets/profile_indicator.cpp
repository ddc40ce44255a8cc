/*
 * Draws the player's badge and moves its experience bar. A gain of experience takes its own path,
 * which animates the bar and marks a new level; other changes of the profile redraw the portrait,
 * flag, level and name but leave the bar alone. A new gain replaces the filling still under way.
 */
#include "engine/animation/tween.h"
#include "game/core/audio_assistant.h"
#include "game/core/content_animator.h"
#include "game/data/chart_assistant.h"
#include "game/hud/entry.h"
#include "game/hud/widgets/hud_widget.h"
#include "game/items/economy/economy_log.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/social/entry.h"

namespace ember {
namespace {

// How much of that level the experience fills.
double Share(int level, double exp) {
    const AccountLevelDesign& row = ChartAssistant::main().account_level.At(level);
    // With a level from 100 to 300, experience of 150 gives 0.25. Anything from 300 up gives 1,
    // which Fill relies on to run the bar full for levels already passed.
    return exp >= row.max ? 1 : (exp - row.min) / (row.max - row.min);
}

// The player's badge in the corner, which fills as experience is gained.
class ProfileIndicator final : public HudWidget {
    void OnEnable() override {
        CurrentUser& user = CurrentUser::main();
        while_shown += user.refreshed.Subscribe([this] { Refresh(); });
        while_shown += user.changed.Subscribe([this](const PlayerChange& change) {
            if (change.table != PlayerTable::user_profile) return;
            // A positive amount on the profile table is taken as experience gained; anything else
            // there redraws the badge.
            if (change.change > 0) return RefreshExp(change.change);
            Refresh();
        });
        while_shown += OnClick(btn_profile, [] { OpenAccountInformation(); });
        while_shown += OnClick(btn_flag, [] { OpenSelectFlag(); });
        Refresh();
        // The bar is set at once here, since Refresh does not touch it and only gains are
        // animated.
        slr_exp->set_value(Share(user.account_level(), user.exp()));
    }

    void Refresh() {
        const CurrentUser& user = CurrentUser::main();
        // A costume without a thumbnail leaves the portrait as it was.
        if (const Sprite* portrait = AtlasAssistant::GetThumbnail(Format("CS_{0:00}", user.costume_id()))) {
            img_thumbnail->set_sprite(portrait);
        }
        img_flag->set_sprite(CountryFlag(user.country));
        img_flag->SetVisible(img_flag->sprite() != nullptr);
        txt_level->set_text(Format("Lv.{0}", user.account_level()));
        txt_nickname->set_text(user.name);
    }

    void RefreshExp(double gained) {
        const double next = CurrentUser::main().exp();
        // The player's total already includes the gain, so the old level is found by taking it
        // off: a total of 320 after a gain of 50 looks up 270.
        const int level_before = CurrentUser::AccountLevelOf(next - gained);
        const int level = CurrentUser::AccountLevelOf(next);

        // The old tween must stop before the new filling begins, or two would move the same
        // slider. The new one sets out from wherever the bar stands.
        tweener_.Stop();
        Restart(filling_, Fill(level_before, level, next));
        // Not at the end of the filling, which the next kill or the end of the fight may cut short.
        if (level > level_before) LevelUp();
    }

    // The bar moves by its full length in a second, and starts over at each new level.
    Routine Fill(int first_level, int last_level, double exp) {
        // From 0.8 at level 4 to a share of 0.3 at level 5, the bar takes 0.2 seconds to fill,
        // drops to 0 and takes 0.3 more.
        for (int level = first_level; level <= last_level; ++level) {
            const double target = Share(level, exp);
            tweener_ = TweenValue(*this, slr_exp->value(), target, {target - slr_exp->value(), Ease::linear},
                                  [this](double value) { slr_exp->set_value(value); });
            co_await tweener_;
            if (target >= 1) slr_exp->set_value(0);
        }
    }

    void LevelUp() {
        // Runs once for each gain that raises the level, even when it spans several levels, and
        // reports the level reached.
        const CurrentUser& user = CurrentUser::main();
        Online::FALog("account_lv", {{ToText(user.account_level()), 1}});
        LogWithLevels("log_account_levelup",
                      {{"chapter", user.real_chapter()}, {"stage", user.real_stage_number()}});
        PlaySound("account_levelup");
        animator->Play("level_up");
        // The path of a gain skips Refresh, so the new level number is written here.
        Refresh();
    }

    Field<Button> btn_profile{this, "btn_profile"};
    Field<Image> img_thumbnail{this, "img_thumbnail"};
    Field<Button> btn_flag{this, "btn_flag"};
    Field<Image> img_flag{this, "img_flag"};
    Field<Text> txt_level{this, "txt_level"};
    Field<Text> txt_nickname{this, "txt_nickname"};
    Field<Slider> slr_exp{this, "slr_exp"};
    Field<ContentAnimator> animator{this, ""};
    RoutineHandle filling_;
    Tween tweener_;
};

const ComponentClass<ProfileIndicator> kClass;

}  // namespace
}  // namespace ember
