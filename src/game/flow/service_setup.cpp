#include "base/log.h"
#include "engine/scene/object.h"
#include "game/core/localization_assistant.h"
#include "game/core/project.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

constexpr double kLongestSetupSeconds = 40;

Routine SetUp(ISystemService* service, bool* ready) {
    try {
        co_await service->SetupAsync();
        *ready = true;
    } catch (const std::exception& error) {
        LogWarning("{} is not ready: {}", TypeName(typeid(*service)), error.what());
    }
}

}  // namespace

// The services that need only the device come first on the root object, so the dialog is there for the
// others.
Routine Project::SetupAsync() {
    for (const auto& component : object().components()) {
        auto* service = dynamic_cast<ISystemService*>(component.get());
        for (bool ready = !service; !ready;) {
            const RoutineHandle setup = Start(SetUp(service, &ready));
            co_await UntilOrTimeout([setup] { return !setup.running(); }, kLongestSetupSeconds);
            setup.Stop();
            if (!ready) co_await OfferRetryOrQuit(Phrase("ui/connect/network_error_msg"));
        }
    }
    co_await EndOfFrame();
    is_loaded = true;
}

}  // namespace ember
