// Everything that a page's source file needs, and the short way to wire its widgets:
//
//     void ShopPage::Bind() {
//         disposer += OnClick(btn_buy, [this] { controller().OnClickBuy(*this); });
//     }
#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/atlas_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/ui/ui_assistant.h"

namespace ember {

inline Subscription OnClick(const Ref<Button>& button, std::function<void()> handler) {
    return button->clicked.Subscribe(std::move(handler));
}

inline Subscription OnValueChanged(const Ref<Toggle>& toggle, std::function<void(bool)> handler) {
    return toggle->changed.Subscribe(std::move(handler));
}

}  // namespace ember
