/*
 * Ties each draw button to a function that makes its request. OnLoad() fills draws_, Show() asks
 * each function for the count and price to display, and a tap asks it again and raises the result
 * through clicked.
 */
#include "game/gacha/widgets/gacha_buttons.h"

#include "game/items/economy/price_label.h"

namespace ember {
namespace {

const ComponentClass<GachaButtons> kClass;

}  // namespace

void GachaButtons::OnLoad(const TemplateNode&) {
    const auto add = [this](const char* name, int count, auto request) {
        const Ref<Object> button = object().Find(Format(name, count));
        draws_.push_back(
            {button->Get<Button>(), [=](const GachaTrack& track) { return request(track, count); }});
    };
    for (const int count : {1, 10, 100}) {
        // The format pads to two digits, so the names end in 01, 10 and 100.
        add("btn_cash_gacha_{0:00}", count, GachaRequest::Cash);
        add("btn_ticket_gacha_{0:00}", count, GachaRequest::Ticket);
    }
    draws_.push_back({btn_core_gacha, GachaRequest::Core});

    for (const Draw& draw : draws_) {
        // track_ is read at the tap, so the buttons follow the track shown last. It is null until
        // Show() has run, which must therefore come before the first tap.
        clicks_ += OnClick(draw.button, [this, draw] { clicked.Raise(draw.request(*track_)); });
    }
}

void GachaButtons::Show(const GachaTrack& track) {
    track_ = &track;
    for (const Draw& draw : draws_) {
        const GachaRequest request = draw.request(track);
        const Object& button = draw.button->object();
        button.Find("txt_label")->Get<Text>()->set_text(Phrase("gacha/summon_count", request.reward_count));
        // The button displays the first price alone, so each request must carry at least one.
        button.Get<PriceLabel>()->Show(request.prices.front().item, request.prices.front().amount);
    }
    const GachaItem& item = track.item();
    btn_core_gacha->set_interactable(item.enable_core_gacha());
    btn_short->Cover(GachaRequest::Core(track).prices.front());
    core_dot->SetActive(item.enable_core_gacha());
    txt_core_gacha_level->set_text(Phrase("UI/gacha/goods_title", item.core_level()));
}

void GachaButtons::ShowOnly(GachaType type) {
    cash_row->SetActive(type == GachaType::cash);
    ticket_row->SetActive(type == GachaType::ticket);
    core_row->SetActive(type == GachaType::core);
}

}  // namespace ember
