#pragma once

#include "game/battle/actors/rir.h"

namespace ember {

// Lets the hero stand as a figure on a page. It holds the worn weapons and never fights.
class RirDollController final : public IRirController {
public:
    void Setup(Rir& rir) override {
        rir.destroying = false;
        rir.object().layer = Layer::ui;
        rir.root->scale = {1, 1};
        rir.center->opacity = 1;
        rir.sorting_group->sorting = {SortingLayer::ui, 0};
        rir.SetupWeapon();
    }

    Routine Playing(Rir& rir) override {
        rir.animator->Play("idle");
        co_return;
    }
};

}  // namespace ember
