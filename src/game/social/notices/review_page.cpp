#include "game/items/economy/change.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/social/entry.h"
#include "game/ui/controls.h"
#include "platform/platform.h"

namespace ember {
namespace {

// The platform does not say whether the player wrote anything, so a flow without an error counts.
Routine RoutineReview() {
    platform::AppStore& store = *platform::Current().app_store;
    const Future<std::string> requested;
    store.RequestReview([requested](std::string error) { requested.Set(std::move(error)); });
    if (const std::string error = co_await requested; !error.empty())
        co_return LogWarning("The review could not be requested: {}", error);

    const Future<std::string> launched;
    store.LaunchReview([launched](std::string error) { launched.Set(std::move(error)); });
    if (const std::string error = co_await launched; !error.empty())
        co_return LogWarning("The review could not be shown: {}", error);

    Commit({.apply = [] { CurrentUser::main().set_review(true); }});
}

}  // namespace

// Asks the player to rate the game.
class ReviewPage final : public Page {
    void Bind() override {
        disposer += OnClick(btn_review, [this] {
            Close();
            Project::main().Start(RoutineReview());
        });
    }

    Field<Button> btn_review{this, "btn_review"};
};

namespace {

const ComponentClass<ReviewPage> kClass;

}  // namespace

Routine AskForReview() {
    co_await UntilClosed(OpenPage<ReviewPage>(SafeAreaType::front_safe_area));
}

}  // namespace ember
