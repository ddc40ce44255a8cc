/*
 * Shows three draw buttons for a kind and passes on the count behind the tapped one. Show works
 * out the counts, titles and prices from the levels left, and counts_ carries them over to the tap
 * handlers.
 */
#include "game/growth/arts/art_draw_buttons.h"

#include <algorithm>

namespace ember {
namespace {

const ComponentClass<ArtDrawButtons> kClass;

constexpr std::array<int, 3> kSizes{1, 10, 100};

}  // namespace

void ArtDrawButtons::OnCreate() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // The count is read at the tap, not at the subscription, so it matches what Show last
        // wrote.
        subscriptions_ += buttons_[i]->clicked.Subscribe([this, i] { clicked.Raise(counts_[i]); });
    }
}

void ArtDrawButtons::Show(ArtCategory category, const std::string& at_max) {
    const int left = ArtLevelsLeft(category);
    const bool at_max_now = ArtKindAtMax(category);
    const double price = ArtBuyRow(category).purchase_count;
    for (size_t i = 0; i < kSizes.size(); ++i) {
        // With 37 levels left the buttons offer 1, 10 and 37; with 4 left, 1, 4 and 4.
        counts_[i] = i == 0 ? 1 : std::min(kSizes[i], left);
        // At the maximum the titles keep their full sizes.
        titles_[i]->set_text(Phrase("UI/gacha/buy_btn", at_max_now ? kSizes[i] : counts_[i]));
        buttons_[i]->set_interactable(!at_max_now);
        if (at_max_now) {
            prices_[i]->ShowText(at_max);
        } else {
            // The icon follows the kind's currency, whichever kind was shown before.
            prices_[i]->Show(ArtBuyRow(category).purchase_id, price * counts_[i]);
        }
    }
}

void ArtDrawButtons::Disable() {
    for (auto& button : buttons_) button->set_interactable(false);
}

}  // namespace ember
