#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/signal.h"
#include "game/core/assistant.h"
#include "game/core/game_container.h"
#include "game/core/state_machine.h"

namespace ember {

class IRule;
class Monster;
enum class AttackSubjectType : int32_t;
enum class MonsterType : int32_t;
enum class PartsID : int32_t;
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

    static constexpr const char* productName = "Emberstride";
    static constexpr const char* companyName = "Emberstride Team";
    static constexpr const char* version = "1.1.25";
    static constexpr int versionCode = 83;

    // The events of a play session. Its tear-down drops their listeners, so each session subscribes anew.
    static inline Signal<> onRefreshAccountLevel;
    static inline Signal<> onRefreshNickName;
    static inline Signal<> onFieldBGChange;
    static inline Signal<> onAppearBoss;
    // HP and maximum HP.
    static inline Signal<double, double> onHitRir;
    static inline Signal<double, double> onHitBoss;
    // An enemy's HP reached 0, and right afterwards the time to pay for it.
    static inline Signal<Monster&, AttackSubjectType> onPrepareToMonsterDestroy;
    static inline Signal<Monster&, MonsterType> onPostToMonsterDestroy;
    static inline Signal<> onChangeWeapon;
    static inline Signal<PartsID> onPurchasedParts;
    static inline Signal<RirState> onRirStateChanged;
    static inline Signal<> onRirAttackStarted;
    // True rebuilds the mech in a new costume; false swaps between its parts and the whole.
    static inline Signal<bool> onSwapZodo;
    static inline Signal<> onCompleteTutorial;
    static void ClearDelegates();

    // Whether a content is open now. `unlock_id` is the content whose opening is being announced, if any.
    static bool ContentUnLock(int content_id, int unlock_id = 0);
    // Plays on with the stage boss if the player is at one, else with the endless stage.
    static void RunMainStage();
    // Enters a special mode's state; `prepare` is handed its rule before the rule loads.
    static void RunMode(SceneState mode, std::function<void(IRule&)> prepare);
    static void OpenURL(const std::string& url);
    // The store page of this app.
    static std::string internalAppLink();
    static void Quit();

    // Sets up the system services. One that fails or hangs gives the player the choice to retry or quit.
    Routine SetupAsync();

    GameContainer container;
    StateMachine<SceneState> stateMachine{*this};
    // The id of a content that opened, or 0 when progress changed and every gate should look again.
    Signal<int> onContentUnlock;
    // The app is about to pause or quit. What listeners change is in the save that follows.
    Signal<> onLeaving;
    float music_volume_max = 0.4f;
    bool IsLoaded = false;
    // The bottom menu's bubble is open, so the back key closes it instead of asking to quit.
    bool open_bubble = false;
};

// The one instance of a controller class.
template <class T>
T& Resolve() {
    return Project::main().container.Resolve<T>();
}

}  // namespace ember
