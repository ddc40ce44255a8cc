/*
 * Shows the loading overlay, sets its image upright when the page is bound, and turns it a little
 * on each fixed update.
 */
#include "game/ui/loading_page.h"

#include "engine/scene/template_registry.h"
#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<LoadingPage> kClass;

// Counted per fixed update and not per frame, so the speed does not follow the frame rate: 36
// steps make a full turn.
constexpr double kDegreesPerStep = -10;

}  // namespace

Ref<LoadingPage> LoadingPage::Show() {
    return OpenPage<LoadingPage>(SafeAreaType::main);
}

void LoadingPage::Hide() {
    UIAssistant::main().Close<LoadingPage>();
}

void LoadingPage::PreBind() {
    img_loading->rotation = 0;
}

void LoadingPage::OnFixedUpdate() {
    img_loading->rotation += kDegreesPerStep;
}

}  // namespace ember
