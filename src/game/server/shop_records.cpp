/*
 * Holds purchases, summon tracks and bought passes, and queues the changes made by the setters.
 * Loading the summon tracks queues nothing here; it rebuilds them from the row.
 */
#include "game/server/shop_records.h"

#include <utility>

#include "base/format.h"
#include "game/items/gacha_item.h"
#include "game/items/shop_item.h"
#include "game/items/youtube_item.h"

namespace ember {

void PlayerMail::set_shop_mails(std::vector<int> shop_ids) {
    shop_mails_ = std::move(shop_ids);
    // Queues the whole list from the member, because `shop_ids` has been moved from.
    Queue(0, "shop", *shop_mails_);
}

void PlayerGacha::ReadTracks(Reading reading, const Row* row) {
    // Replacing the tracks destroys the old ones, so pointers taken from the getters before a load
    // must not be kept. With no row, the new tracks stay as constructed.
    weapon_ = std::make_unique<WeaponGachaItem>();
    maxup_ = std::make_unique<MaxupGachaItem>();
    ring_ = std::make_unique<RingGachaItem>();
    pendant_ = std::make_unique<PendantGachaItem>();
    if (!row) return;
    for (GachaItem* track : {weapon_.get(), maxup_.get(), ring_.get(), pendant_.get()})
        track->Deserialize(reading, *row);
}

void PlayerShop::set_last_reset_shop_tick(Ticks time) {
    last_reset_tick_ = time;
    Queue(0, "reset_time", time);
}

bool PlayerShop::operator[](PassType type) const {
    const auto found = purchased_chapter_pass_.find(type);
    return found != purchased_chapter_pass_.end() && found->second;
}

void PlayerShop::Set(PassType type, bool purchased) {
    NoteEntry(purchased_chapter_pass_, type);
    purchased_chapter_pass_[type] = purchased;
    // Queued as text, not as a bool: buying the pass type of value 2 queues "1" under "s_2".
    Queue(static_cast<int>(type), Format("s_{0}", static_cast<int>(type)), purchased ? "1" : "0");
}

PlayerGacha::PlayerGacha() : TableRecord(PlayerTable::user_gacha) {}
PlayerGacha::~PlayerGacha() = default;
PlayerShop::PlayerShop() : TableRecord(PlayerTable::user_shop) {}
PlayerShop::~PlayerShop() = default;
PlayerYoutube::PlayerYoutube() : TableRecord(PlayerTable::user_youtube) {}
PlayerYoutube::~PlayerYoutube() = default;

}  // namespace ember
