#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/shop/wheel/spin_wheel.h"
#include "game/ui/controls.h"

namespace ember {

// One slice of the wheel: its wedge and its prize.
class SpinWheelItem final : public GameComponent {
public:
    // `index` counts from 1 round the wheel, of `count` slices.
    void SetInfo(const SpinWheelDesign& slice, int index, int count);

private:
    Field<Image> wedge{this, "wedge"};
    Field<RewardItemCell> cell{this, "cell"};
};

// One lamp of the ring round the wheel.
class SpinWheelDot final : public GameComponent {
public:
    void SetLight(bool lit);

    float angle = 0;
    int index = 0;

private:
    Field<Image> image{this, ""};
    bool state_ = false;
};

// The spin wheel: a ticket a spin, one turned and shown, or up to a hundred at once.
class SpinWheelPage final : public Page {
public:
    static Ref<SpinWheelPage> Show();

    void Close() override;
    bool spinning() const { return motion_.has_value(); }

private:
    void PreBind() override;
    void Bind() override;
    void OnUpdate() override;

    void Setup();
    void Refresh();
    void Spin();
    void AutoSpin();
    void Turn(double seconds);
    void Land();
    void LightLamps();
    Routine LampShow();

    Field<Object> wheel{this, "wheel"};
    Field<Object> lamps{this, "lamps"};
    Field<Button> btn_rate{this, "btn_rate"};
    Field<Button> btn_spin{this, "btn_spin"};
    Field<Button> btn_auto{this, "btn_auto"};
    Field<Text> txt_auto{this, "btn_auto/txt_label"};
    Field<Text> txt_ticket{this, "txt_ticket"};

    std::vector<Ref<SpinWheelItem>> spinwheel_items_;
    std::vector<Ref<SpinWheelDot>> dots_;
    int slice_count_ = 0;
    int auto_count_ = 0;
    int pattern_ = 1;
    double last_tick_ = -1;
    // Where the wheel rests and stops within a slice is for the eye alone: a source of its own, seeded for
    // each page from the game's, so that no two pages turn alike.
    Random looks_{Random::Shared().Next()};
    std::optional<WheelMotion> motion_;
    // Paid already: shown once the wheel has come to rest on it, or at once if the page goes first.
    std::optional<SpinWheelDesign> landing_;
};

}  // namespace ember
