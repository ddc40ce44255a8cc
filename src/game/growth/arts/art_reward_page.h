#pragma once

#include <functional>

#include "game/growth/arts/art_draw_buttons.h"
#include "game/growth/arts/art_reward_cell.h"

namespace ember {

// The result of an art draw. The draw, its payment and its save happen as the page opens; then the gained
// arts come in one by one, and the same draws are offered again.
class ArtRewardPage final : public Page {
public:
    // `again` starts another draw of so many, once the page has been asked to close.
    static Ref<ArtRewardPage> OpenFor(ArtCategory category, int draws, std::function<void(int)> again);

    const ArtDrawResult& result() const { return result_; }

private:
    void Bind() override;
    void Open() override;
    Routine Reveal();
    void Refresh();

    Field<ListView> scroll{this, "scroll"};
    Field<ArtDrawButtons> draws{this, "draws"};
    Field<Button> btn_ok{this, "btn_ok"};
    ArtCategory gacha_type_ = ArtCategory::art;
    int gacha_count_ = 0;
    std::function<void(int)> again_;
    ArtDrawResult result_;
};

}  // namespace ember
