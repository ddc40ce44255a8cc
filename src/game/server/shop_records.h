// What the player bought and is owed: the mailbox, the summons, the shop and the videos, each the type of its
// table (table_record.h).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/ticks.h"
#include "game/server/record_map.h"
#include "game/server/record_types.h"
#include "game/server/table_record.h"

namespace ember {

class Row;

// The purchases waiting in the mailbox.
class PlayerMail : public TableRecord {
public:
    PlayerMail() : TableRecord(PlayerTable::user_mail) {}

    // Shop ids, newest first.
    const std::vector<int>& shop_mails() const { return shop_mails_; }
    void set_shop_mails(std::vector<int> shop_ids);

private:
    Saved<std::vector<int>> shop_mails_;
};

// The summon tracks; null until loaded, for they are made from the data tables.
class PlayerGacha : public TableRecord {
public:
    PlayerGacha();
    ~PlayerGacha();

    GachaItem* weapon_gacha_item() const { return weapon_.get(); }
    GachaItem* maxup_gacha_item() const { return maxup_.get(); }
    GachaItem* ring_gacha_item() const { return ring_.get(); }
    GachaItem* pendant_gacha_item() const { return pendant_.get(); }
    // Makes the tracks afresh from the player's row; with no row, as a new player has them.
    void ReadTracks(Reading reading, const Row* row);

private:
    std::unique_ptr<GachaItem> weapon_;
    std::unique_ptr<GachaItem> maxup_;
    std::unique_ptr<GachaItem> ring_;
    std::unique_ptr<GachaItem> pendant_;
};

// The shop's purchases, and which chapter passes were bought.
class PlayerShop : public TableRecord {
public:
    PlayerShop();
    ~PlayerShop();

    RecordMap<int, ShopItem> shop_inventory;
    Ticks last_reset_shop_tick() const { return last_reset_tick_; }
    void set_last_reset_shop_tick(Ticks time);
    bool operator[](PassType type) const;
    void Set(PassType type, bool purchased);

private:
    Saved<Ticks> last_reset_tick_ = 0;
    std::map<PassType, bool> purchased_chapter_pass_;
};

class PlayerYoutube : public TableRecord {
public:
    PlayerYoutube();
    ~PlayerYoutube();

    RecordMap<int, YoutubeItem> youtube_inventory;
};

}  // namespace ember
