#pragma once

#include "engine/canvas/list_view.h"
#include "game/ui/page.h"

namespace ember {

// Every tier grade with its bonuses, conditions and price; the next one can be taken here.
class TierUpgradePage final : public Page {
public:
    void OnTierupClicked(int grade);

private:
    void Bind() override;

    Field<ListView> scroll{this, "scroll"};
};

}  // namespace ember
