/*
 * Carries a summon from the click to the end of its show. Summon turns away what cannot start,
 * Begin logs the start and launches the routine, and ShowRewardPage opens the page, draws, settles
 * and then shows the prizes. The handle draw_ spans all of that and keeps a second summon out.
 */
#include "game/gacha/gacha_controller.h"

#include <algorithm>

#include "game/gacha/gacha_analytics.h"
#include "game/gacha/gacha_draw.h"
#include "game/gacha/offer/not_enough_gacha_ticket_page.h"
#include "game/gacha/result/gacha_reward_page.h"
#include "game/items/ability_assistant.h"
#include "game/server/online.h"
#include "game/shop/entry.h"
#include "game/ui/message/messages.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

void AnswerShortage(const GachaRequest& request) {
    // A mixed draw that lacks cash counts as short of cash, although its type is ticket.
    const bool cash_short = std::ranges::any_of(
        request.prices, [](const Price& price) { return price.item == ItemID::cash && !price.CanBePaid(); });
    if (request.type == GachaType::cash || cash_short) {
        OpenShortOfCash();
    } else if (request.type == GachaType::ticket) {
        // Tickets spent since the offer was made (on another tab, say) are counted again.
        NotEnoughGachaTicketPage::Show(GachaRequest::TicketAndCash(*request.track, request.reward_count));
    }
}

}  // namespace

void GachaController::Summon(const GachaRequest& request) {
    if (draw_.running()) return Toast::Show(0, Phrase("gacha/under_way"));
    if (!request.CanBePaid()) return AnswerShortage(request);
    if (request.type != GachaType::ads) return Begin(request);

    if (request.starts_cooldown && request.track->item().schedule().IsPlaying()) return;
    Online::main().ShowRewardAds(Online::AdsType::other, [this, request](bool watched) {
        // Another summon may have begun while the advertisement played, so the handle is checked
        // again. The request is captured by value because the caller's reference may be gone by
        // now.
        if (watched && !draw_.running()) Begin(request);
    });
}

void GachaController::Begin(const GachaRequest& request) {
    LogGachaStart(request);
    draw_ = UIAssistant::main().Start(ShowRewardPage(request));
}

Routine GachaController::ShowRewardPage(GachaRequest request) {
    // Settling adds experience to the track, so the old level has to be read first.
    const int level_before = request.track->item().level();
    const Ref<GachaRewardPage> page = GachaRewardPage::OpenFor(request);
    co_await Until([page] { return page->state() != Page::State::OpenStarted; });

    const std::optional<Rewards> result = co_await DrawOnServer(request);
    const auto prizes = result ? SettleDraw(request, *result) : std::nullopt;
    if (!prizes) {
        page->Close();
        ShowMessage({Phrase("ui/server/error"), Phrase(request.track->error_key)});
        co_return;
    }

    // On the page, so that the show ends when the page does.
    co_await page->Start(page->Show(*prizes));
    // The prizes are already granted by now, so a player who closed the page early is told by a
    // toast.
    if (!page->IsOpen()) Toast::Show(0, Phrase("gacha/delivered"));
    completed.Raise(level_before);
}

}  // namespace ember
