#pragma once

#include <utility>
#include <vector>

#include "base/ticks.h"
#include "game/data/ids/item_id.h"
#include "game/ui/controls.h"

namespace ember {

// A dark cover over the game, which goes on playing underneath. It counts what was earned while it is up,
// says where the hero is and for how long the cover has been up, and lifts when the slider is pulled almost
// to its end.
class PowerSavingPage final : public Page {
public:
    // The slider's share from which the cover lifts.
    static constexpr double kUnlockValue = 0.95;

    // The net change of each item since the opening, in the order in which they first changed.
    const std::vector<std::pair<ItemID, double>>& inventory() const { return inventory_; }
    double Collected(ItemID id) const;

    // Shown in hours from the first hour on: "59:59", "01:00:00", "25:00:00".
    static std::string ElapsedText(Ticks elapsed);

    void Refresh(ItemID id, double change);
    void RefreshStage();
    void RefreshTimer();
    void OnCompleteSlider(double value);

    void Open() override;

private:
    void PreBind() override;
    void Bind() override;
    void Unbind() override;

    Field<Text> txt_stage{this, "txt_stage"};
    Field<ListView> scroll{this, "scroll"};
    Field<Text> txt_timer{this, "txt_timer"};
    Field<Slider> slr_unlock{this, "slr_unlock"};

    std::vector<std::pair<ItemID, double>> inventory_;
    Ticks start_ticks_ = 0;
    RoutineHandle timer_;
};

}  // namespace ember
