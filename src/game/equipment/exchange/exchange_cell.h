#pragma once

#include "game/data/rows/goods_rows.h"
#include "game/equipment/exchange/exchange_thumbnail.h"

namespace ember {

// One prize of the shown pool: the item, how many of it, and its chance.
class ExchangeCell final : public Cell<ExchangeListDesign> {
    void UpdateContent(const ExchangeListDesign& prize) override;

    Field<ExchangeThumbnail> thumbnail{this, "thumbnail"};
    Field<Text> txt_title{this, "txt_title"};
    Field<Text> txt_probability{this, "txt_probability"};
};

}  // namespace ember
