#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "game/core/assistant.h"
#include "game/core/game_container.h"
#include "game/core/state_machine.h"

namespace ember {

class IRule;
class Monster;
struct Price;
enum class AttackSubjectType : int32_t;
enum class MonsterType : int32_t;
enum class RirState : int32_t;

// The app's root: the game flow, the controllers' container and the game-wide events.
class Project final : public IAssistant<Project> {
public:
    enum class SceneState {
        None,
        ProjectSetting,
        Login,
        Loading,
        Intro,
        Infinity,
        Boss,
        Defence,
        BrotherDungeon,
        HugeBoss,
        DamageDungeon,
        Agit,
        DailyBonus,
    };

    static constexpr const char* kProductName = "Emberstride";
    static constexpr const char* kCompanyName = "Emberstride Team";
    static constexpr const char* version = "1.1.25";
    static constexpr int kVersionCode = 83;

    // The events of a play session. Its tear-down drops their listeners, so each session subscribes anew.
    static inline Signal<> on_field_bg_change;
    static inline Signal<> on_appear_boss;
    // HP and maximum HP.
    static inline Signal<double, double> on_hit_rir;
    static inline Signal<double, double> on_hit_boss;
    // An enemy's HP reached 0, and right afterwards the time to pay for it.
    static inline Signal<Monster&, AttackSubjectType> on_prepare_to_monster_destroy;
    static inline Signal<Monster&, MonsterType> on_post_to_monster_destroy;
    static inline Signal<RirState> on_rir_state_changed;
    static inline Signal<> on_rir_attack_started;
    // True rebuilds the mech in a new costume; false swaps between its parts and the whole.
    static inline Signal<bool> on_swap_zodo;
    static inline Signal<> on_complete_tutorial;
    static void ClearDelegates();

    // Whether a content is open now. `unlock_id` is the content whose opening is being announced, if any.
    static bool ContentUnLock(int content_id, int unlock_id = 0);
    // Plays on with the stage boss if the player is at one, else with the endless stage.
    static void RunMainStage();
    // Enters a special mode's state; `prepare` is handed its rule before the rule loads. `paid`, the ticket
    // that the run has cost, is given back if the run cannot start.
    static void RunMode(SceneState mode, std::function<void(IRule&)> prepare, const Price& paid);
    static void OpenURL(const std::string& url);
    // An address on the game's own site, which the setting "site" names, in the player's language. An address
    // that names its own site stays as it is.
    static std::string SiteAddress(std::string_view page);
    // Support's mail box, at the site's host.
    static std::string SupportMailAddress();
    // The store page of this app.
    static std::string InternalAppLink();
    static void Quit();

    // Sets up the system services. One that fails or hangs gives the player the choice to retry or quit.
    Routine SetupAsync();

    GameContainer container;
    StateMachine<SceneState> state_machine{*this};
    // The id of a content that opened, or 0 when progress changed and every gate should look again.
    Signal<int> on_content_unlock;
    // The app is about to pause or quit. What listeners change is in the save that follows.
    Signal<> on_leaving;
    float music_volume_max = 0.4f;
    bool is_loaded = false;
    // The bottom menu's bubble is open, so the back key closes it instead of asking to quit.
    bool open_bubble = false;
};

// The one instance of a controller class.
template <class T>
T& Resolve() {
    return Project::main().container.Resolve<T>();
}

}  // namespace ember
