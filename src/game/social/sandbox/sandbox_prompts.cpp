/*
 * Installs handlers for four platform prompts, each of which opens a sandbox dialog through Ask
 * and hands its result to the caller's callback.
 */
#include "game/social/entry.h"
#include "game/social/sandbox/sandbox_pages.h"
#include "platform/platform.h"

namespace ember {
namespace {

// Answers once: when the dialog has closed, or at once with a refusal when it is busy or cannot open.
template <class TPage>
void Ask(std::function<void(TPage&)> setup, std::function<void(decltype(TPage::result))> answer) {
    // The exchange resets the stored result, so the next opening starts from a refusal instead of
    // repeating an earlier yes.
    const auto report = [answer] { answer(std::exchange(UIAssistant::main().Find<TPage>()->result, {})); };
    if (UIAssistant::main().FindOpen<TPage>() || !OpenPage<TPage>(SafeAreaType::main, setup, report))
        answer({});
}

}  // namespace

void InstallSandboxPrompts() {
    platform::Prompts& prompts = platform::Current().prompts;
    prompts.identity = [](platform::IdentityQuestion question, auto answer) {
        Ask<SandboxIdentityPage>([&](SandboxIdentityPage& page) { page.Setup(question); }, answer);
    };
    prompts.advertisement = [](int seconds, auto answer) {
        Ask<SandboxAdPage>([&](SandboxAdPage& page) { page.Setup(seconds); }, answer);
    };
    prompts.purchase = [](platform::StoreProduct product, auto answer) {
        Ask<SandboxStorePage>([&](SandboxStorePage& page) { page.Setup(product); }, answer);
    };
    // The bool is dropped: the review callback runs whether the player confirmed or not.
    prompts.review = [](auto answer) { Ask<SandboxReviewPage>({}, [answer](bool) { answer(); }); };
}

}  // namespace ember
