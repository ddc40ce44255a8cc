/*
 * Runs the show of a summon up to the offer of another draw. Bind() puts up the amounts and the
 * level, Show() deals the prizes and waits until they lie face up, and the controller's completed
 * signal leads to OnCompleted(), which brings the new amounts and the buttons. Redraw() closes the
 * page and asks the controller for the next draw. The cells are borrowed from a pool and go back
 * in Unbind().
 */
#include "game/gacha/result/gacha_reward_page.h"

#include <cmath>
#include "game/server/current_user.h"

#include "game/core/audio_assistant.h"
#include "game/core/pool_assistant.h"
#include "game/gacha/gacha_controller.h"

namespace ember {
namespace {

const ComponentClass<GachaRewardPage> kClass;

constexpr double kCellSeconds = 0.05;
constexpr double kCoreButtonSeconds = 0.2;

// Centred rows of cells, which shrink until all of them fit.
class PrizeGrid {
public:
    // The number of columns is the square root of the count, rounded up: 10 prizes make 4 columns
    // and 3 rows. The pitch is the largest that fits the room both ways, up to a limit that is
    // higher for a lone prize. The count must be at least 1, since the columns serve as a divisor.
    PrizeGrid(int count, Vec2 room)
        : count_(count),
          columns_(static_cast<int>(std::ceil(std::sqrt(count)))),
          rows_((count + columns_ - 1) / columns_),
          pitch_(std::min({count == 1 ? kLonePitch : kLargestPitch, room.x / columns_, room.y / rows_})) {}

    Vec2 PlaceOf(int index) const {
        // Each row is centred by its own length. Of 10 prizes, index 8 opens the last row, which
        // has 2 cells, so it lands at (-0.5, -1) times the pitch.
        const int row = index / columns_;
        const int in_row = std::min(columns_, count_ - row * columns_);
        return Vec2(index % columns_ - (in_row - 1) / 2.0, (rows_ - 1) / 2.0 - row) * pitch_;
    }
    double scale() const { return pitch_ / kNaturalPitch; }

private:
    static constexpr double kNaturalPitch = 192;
    static constexpr double kLargestPitch = 252;
    static constexpr double kLonePitch = 384;

    // The constructor works out each of the next three from those before it, and members are
    // initialised in the order of declaration, so this order must stay.
    int count_;
    int columns_;
    int rows_;
    double pitch_;
};

}  // namespace

Ref<GachaRewardPage> GachaRewardPage::OpenFor(const GachaRequest& request) {
    UIAssistant::main().Close<GachaRewardPage>();
    return OpenPage<GachaRewardPage>(SafeAreaType::front_safe_area,
                                     [&](GachaRewardPage& page) { page.request_ = request; });
}

void GachaRewardPage::Bind() {
    RefreshAmounts();
    level_bar->Show(request_.track->item());
    img_emblem->set_sprite(AtlasAssistant::GetIcon(NameOf(request_.track->ticket)));
    portal_sparks->SetActive(false);
    choices->SetActive(false);

    disposer += Resolve<GachaController>().completed.Subscribe([this](int before) { OnCompleted(before); });
    disposer += draws->clicked.Subscribe([this](const GachaRequest& request) { Redraw(request); });
    disposer += OnClick(btn_ads, [this] { Redraw(GachaRequest::ExtraAds(*request_.track)); });
}

void GachaRewardPage::Unbind() {
    // std::exchange() empties the list first, so a second call has no cell to give back twice.
    for (const auto& cell : std::exchange(cells_, {})) {
        if (cell) PoolAssistant::main().Restore(*cell);
    }
    Page::Unbind();
}

Routine GachaRewardPage::Show(std::vector<GachaPrize> prizes) {
    stage->Play("burst");
    portal_sparks->SetActive(true);
    PlaySound("box_open");

    const PrizeGrid grid(std::ssize(prizes), RectOf(*contents).size());
    for (int i = 0; i < std::ssize(prizes); ++i) {
        if (auto* cell = PoolAssistant::main().Emit<GachaRewardItemCell>("GachaRewardItemCell", *contents)) {
            cells_.emplace_back(cell);
            cell->Deal(prizes[i], grid.PlaceOf(i), grid.scale());
            disposer += cell->burst.Subscribe([this] {
                quake->Play("shake");
                PlaySound("random_reward");
            });
        }
        PlaySound("gacha_reward");
        co_await Seconds(kCellSeconds);
    }
    // A lease whose cell has gone counts as done, or it would hold up the show for good.
    co_await Until([this] {
        return std::ranges::all_of(cells_, [](const auto& cell) { return !cell || cell->face_up(); });
    });
}

void GachaRewardPage::OnCompleted(int level_before) {
    level_bar->Rise(request_.track->item(), level_before);
    RefreshAmounts();
    // Refreshes of the user are followed only from here on, as earlier ones could give away new
    // amounts while the prizes still come out.
    disposer += CurrentUser::main().refreshed.Subscribe([this] { RefreshAmounts(); });
    if (request_.type == GachaType::core) {
        WaitTime([this] { ShowButtons(); }, kCoreButtonSeconds);
    } else {
        ShowButtons();
    }
}

void GachaRewardPage::RefreshAmounts() {
    wallet->Show(*request_.track);
    draws->Show(*request_.track);
}

void GachaRewardPage::ShowButtons() {
    draws->ShowOnly(request_.type);
    extra_ads->SetActive(request_.starts_cooldown);
    txt_ads_count->set_text(
        Phrase("gacha/summon_count", GachaRequest::ExtraAds(*request_.track).reward_count));
    txt_ads_price->set_text(Phrase("UI/gacha/ad_btn"));
    choices->SetActive(true);
}

void GachaRewardPage::Redraw(const GachaRequest& request) {
    Close();
    Resolve<GachaController>().Summon(request);
}

}  // namespace ember
