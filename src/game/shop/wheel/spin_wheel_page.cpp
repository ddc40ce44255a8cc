#include "game/shop/wheel/spin_wheel_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "game/core/audio_assistant.h"
#include "game/core/localization_assistant.h"
#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/server/current_user.h"
#include "game/ui/reading/reading_page.h"

namespace ember {
namespace {

using namespace spin_wheel;

const ComponentClass<SpinWheelItem> kSpinWheelItem;
const ComponentClass<SpinWheelDot> kSpinWheelDot;
const ComponentClass<SpinWheelPage> kSpinWheelPage;

// The lamps round the rim, and the colours that the slices take in turn.
constexpr int kLamps = 20;
constexpr double kLampRadius = 372;
// Where the prizes stand on the wheel, and how wide they are drawn while there is room for them.
constexpr double kPrizeRadius = 222;
constexpr double kPrizeSize = 120;
constexpr Color kWedgeColours[] = {Color::Rgb(0xff9a2e), Color::Rgb(0x8a6ee0), Color::Rgb(0xffd447),
                                   Color::Rgb(0x47b5ff)};

double RealNow() {
    return Time::main().unscaled_now;
}

// Each prize and its chance, from the wheel's table.
std::string Rates() {
    const std::vector<SpinWheelDesign> slices = WheelSlices();
    double total = 0;
    for (const SpinWheelDesign& slice : slices)
        total += static_cast<double>(std::max<int64_t>(slice.percent, 0));
    std::string text = ReadingHeading(Phrase("ui/spin/title"));
    for (const SpinWheelDesign& slice : slices) {
        if (slice.percent <= 0) continue;
        const RewardItem prize = RewardItem::Goods(slice.item_id, slice.item_count);
        text += "\n";
        text += prize.Name() + " " + prize.CountText() + "  " +
                ReadingPercent(static_cast<double>(slice.percent) / total);
    }
    return text;
}

double Tickets() {
    return CurrentUser::main()[ItemID::spin];
}

}  // namespace

void SpinWheelItem::SetInfo(const SpinWheelDesign& slice, int index, int count) {
    const double width = 360.0 / count;
    object().rotation = width * index;
    // The wedge is filled clockwise from the top: turned back by half its width, it is centred on the slice.
    wedge->fill_amount = 1.0 / count;
    wedge->object().rotation = width / 2;
    // Neighbours never share a colour, also where the last slice meets the first.
    const bool meets_its_twin = index == count && count % 4 == 1 && count > 1;
    wedge->color = kWedgeColours[meets_its_twin ? 1 : (index - 1) % 4];
    // A wheel of many slices draws its prizes smaller, so that neighbours never overlap.
    const double room = 0.85 * 2 * std::numbers::pi * kPrizeRadius / count;
    const double scale = std::min(1.0, room / kPrizeSize);
    cell->object().scale = {scale, scale};
    cell->Show(RewardItem::Goods(slice.item_id, slice.item_count));
}

void SpinWheelDot::SetLight(bool lit) {
    if (lit == state_ && image->sprite()) return;
    state_ = lit;
    image->SetSprite(lit ? "spin_lamp_on" : "spin_lamp_off");
}

Ref<SpinWheelPage> SpinWheelPage::Show() {
    return OpenPage<SpinWheelPage>(SafeAreaType::front_safe_area);
}

void SpinWheelPage::PreBind() {
    Setup();
    if (!motion_) wheel->rotation = looks_.Real(0, 360);
    Refresh();
    Start(LampShow());
}

void SpinWheelPage::Bind() {
    disposer += OnClick(btn_rate, [] { OpenReading(Phrase("ui/spin/rate"), Rates()); });
    disposer += OnClick(btn_spin, [this] { Spin(); });
    disposer += OnClick(btn_auto, [this] { AutoSpin(); });
}

// Lays the slices out once for each page, one widget for each row of the wheel, however many there are.
void SpinWheelPage::Setup() {
    if (dots_.empty()) {
        for (int i = 0; i < kLamps; ++i) {
            auto* dot = Templates::main().Instantiate("SpinWheelDot", *lamps).Get<SpinWheelDot>();
            dot->index = i;
            dot->angle = static_cast<float>(i) / kLamps;
            const double radians = dot->angle * 2 * std::numbers::pi;
            dot->object().position = {kLampRadius * std::sin(radians), kLampRadius * std::cos(radians)};
            dots_.emplace_back(dot);
        }
    }
    if (!spinwheel_items_.empty()) return;
    const std::vector<SpinWheelDesign> slices = WheelSlices();
    slice_count_ = static_cast<int>(slices.size());
    for (int k = 0; k < slice_count_; ++k) {
        auto* item = Templates::main().Instantiate("SpinWheelItem", *wheel).Get<SpinWheelItem>();
        item->SetInfo(slices[k], k + 1, slice_count_);
        spinwheel_items_.emplace_back(item);
    }
}

void SpinWheelPage::Refresh() {
    const double tickets = Tickets();
    auto_count_ = AutoSpinCount(tickets);
    txt_ticket->set_text(ToText(tickets));
    txt_auto->set_text(Phrase("ui/spin/auto", auto_count_));
    btn_auto->SetVisible(auto_count_ > 0);
    btn_spin->set_interactable(tickets > 0 && !motion_);
    btn_auto->set_interactable(!motion_);
    btn_rate->set_interactable(!motion_);
    if (btn_close) btn_close->set_interactable(!motion_);
    if (btn_bg_close) btn_bg_close->set_interactable(!motion_);
}

void SpinWheelPage::Spin() {
    if (motion_ || !IsOpen() || !(Tickets() > 0)) return;
    // Paid before it turns, so that closing the page, a change of scene or a restart cannot lose a ticket.
    landing_ = SpinOnce();
    if (!landing_) return;
    const auto jitter = static_cast<float>(looks_.Real(-0.5, 0.5));
    motion_.emplace(static_cast<float>(wheel->rotation), RestingAngle(landing_->id, slice_count_, jitter));
    last_tick_ = -1;
    PlaySound("spin_start");
    Refresh();
}

void SpinWheelPage::AutoSpin() {
    if (motion_ || !IsOpen() || auto_count_ <= 0) return;
    const std::optional<Rewards> lines = SpinMany(auto_count_);
    if (!lines) return;
    PlaySound("spin_win");
    DisplayRewardPage::Show(*lines);
    Refresh();
}

void SpinWheelPage::OnUpdate() {
    LightLamps();
    if (motion_) Turn(Time::main().unscaled_delta);
}

void SpinWheelPage::Turn(double seconds) {
    motion_->Step(seconds);
    wheel->rotation = motion_->angle();
    const double now = RealNow();
    if (motion_->speed() > 0 && now - last_tick_ > kDegreesPerTick / motion_->speed()) {
        last_tick_ = now;
        PlaySound("spin_tick");
    }
    if (motion_->stopped()) Land();
}

void SpinWheelPage::Land() {
    motion_.reset();
    if (const std::optional<SpinWheelDesign> won = std::exchange(landing_, std::nullopt)) {
        PlaySound("spin_win");
        DisplayRewardPage::Show({RewardItem::Goods(won->item_id, won->item_count)});
    }
    Refresh();
}

void SpinWheelPage::Close() {
    if (!IsOpen()) return;
    motion_.reset();
    if (const std::optional<SpinWheelDesign> won = std::exchange(landing_, std::nullopt)) {
        DisplayRewardPage::Show({RewardItem::Goods(won->item_id, won->item_count)});
    }
    Page::Close();
}

void SpinWheelPage::LightLamps() {
    const double now = RealNow();
    for (const Ref<SpinWheelDot>& dot : dots_) {
        if (dot) dot->SetLight(LampLit(pattern_, now, dot->angle, dot->index));
    }
}

// Blinking, a turning arc, odd and even, two arcs, then the ring filling up on the second.
Routine SpinWheelPage::LampShow() {
    for (;;) {
        for (int pattern = 1; pattern <= 4; ++pattern) {
            pattern_ = pattern;
            co_await RealSeconds(2);
        }
        co_await Until([] { return RealNow() - std::floor(RealNow()) < 0.05; });
        pattern_ = 5;
        co_await RealSeconds(0.2);
        const double second = std::floor(RealNow());
        co_await Until([second] { return std::floor(RealNow()) > second; });
    }
}

}  // namespace ember
