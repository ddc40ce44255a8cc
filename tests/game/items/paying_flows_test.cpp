// Every flow in which the player pays, swept for faults: the price and what it bought are stored together or
// not at all, and nothing is paid twice.
#include <nlohmann/json.hpp>

#include <regex>

#include "base/random.h"
#include "base/text.h"
#include "game/battle/actors/monster.h"
#include "game/battle/actors/rir.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/content_id.h"
#include "game/equipment/accessory_upgrades.h"
#include "game/equipment/alloy/alloy.h"
#include "game/equipment/boxes/box_opening.h"
#include "game/equipment/conversion.h"
#include "game/equipment/exchange/exchange_pools.h"
#include "game/equipment/gear.h"
#include "game/equipment/mastery.h"
#include "game/equipment/mastery/mastery_grade_up.h"
#include "game/equipment/merge_all/merge_all.h"
#include "game/equipment/weapon_upgrades.h"
#include "game/gacha/gacha_controller.h"
#include "game/gacha/gacha_request.h"
#include "game/gacha/levels/level_rewards.h"
#include "game/growth/arts/art_draw.h"
#include "game/growth/contest/contest_draw.h"
#include "game/growth/core/core_steps.h"
#include "game/growth/costumes/costume_steps.h"
#include "game/growth/hangar/costumes/zodo_costume_steps.h"
#include "game/growth/hangar/parts/parts_purchase.h"
#include "game/growth/hangar/reinforce/reinforce_steps.h"
#include "game/growth/hero/hero_levels.h"
#include "game/growth/skills/skill_steps.h"
#include "game/growth/tier/tier_grade.h"
#include "game/growth/workouts/workout_purchase.h"
#include "game/hud/newbie/newbie_claim.h"
#include "game/hud/offline/offline_earning_page.h"
#include "game/hud/quests/quest_claims.h"
#include "game/hud/travel/chapter_travel.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/gacha_item.h"
#include "game/items/growth_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/items/youtube_item.h"
#include "game/items/zodo_items.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/agit/agit_records.h"
#include "game/modes/agit/agit_rule.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"
#include "game/modes/brother_dungeon/brother_dungeon_rule.h"
#include "game/modes/common/mode_rule.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/modes/damage_dungeon/damage_records.h"
#include "game/modes/damage_dungeon/damage_rule.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/defence/defence_rule.h"
#include "game/modes/entry.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/modes/huge_boss/huge_boss_rule.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/attendance/daily_bonus.h"
#include "game/shop/attendance/entry.h"
#include "game/shop/attendance/weekly_bonus.h"
#include "game/shop/buffs/buff_ads_page.h"
#include "game/shop/challenges/challenge_claims.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/mailbox/purchase_mail.h"
#include "game/shop/passes/pass_claims.h"
#include "game/shop/passes/pass_steps.h"
#include "game/shop/products/buying.h"
#include "game/shop/products/product.h"
#include "game/shop/purchase/purchase_page.h"
#include "game/shop/videos/video_rewards.h"
#include "game/shop/wheel/spin_wheel.h"
#include "game/social/coupon/coupon_redemption.h"
#include "game/social/entry.h"
#include "game/social/nickname/nick_name_page.h"
#include "platform/platform.h"
#include "rules/rankings.h"
#include "tests/game/support/fault_sweep.h"

namespace ember {
namespace {

CurrentUser& Player() {
    return CurrentUser::main();
}

// Every number in a stored column, in order: "12" gives {12}, "\"1,2,0\"" gives {1, 2, 0}, true 1, a missing
// column nothing.
std::vector<double> Figures(const TestService& service, PlayerTable table, const std::string& column) {
    // The text has to be a named variable: the regex iterators below point into it for as long as
    // the loop runs.
    const std::string json = service.Stored(table, column);
    std::vector<double> figures;
    // Looks for numbers and flags wherever they stand, so quotes, commas and brackets need no
    // parsing. Built once, since a regex is slow to compile and this runs for each column of each
    // reading.
    static const std::regex kNumber(R"(true|false|-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");
    for (auto match = std::sregex_iterator(json.begin(), json.end(), kNumber);
         match != std::sregex_iterator(); ++match) {
        const std::string figure = match->str();
        // Flags become 1 and 0 so that they can stand in the same list as amounts.
        figures.push_back(figure == "true" ? 1 : figure == "false" ? 0 : std::stod(figure));
    }
    return figures;
}

// The inventory's column for a kind of goods: its number behind "i_", so an id of 5 gives "i_5".
std::string Goods(ItemID id) {
    return Format("i_{0}", static_cast<int>(id));
}

// One number of a stored column: the whole of a number, or one field of a text such as "1,5".
struct Column {
    PlayerTable table;
    std::string name;
    // Counts from 0 among the column's figures: in "1,5" field 0 is the 1 and field 1 the 5.
    std::size_t field = 0;
};

// 0 for a column that is missing.
double Field(const TestService& service, const Column& column) {
    const std::vector<double> figures = Figures(service, column.table, column.name);
    // A field past the end also reads as 0, so "1,5" gives 0 for field 2. A flow for which 0 means
    // something has to store its starting value itself.
    return column.field < figures.size() ? figures[column.field] : 0;
}

// Turns a list of columns into the `stored` reading of a flow, one figure for each column in the
// same order. The list is copied into the function, which is called long after it was made. The
// names are fixed at that moment, so a flow whose column depends on the player or the tables calls
// Columns inside its own lambda.
std::function<std::vector<double>(const TestService&)> Columns(std::vector<Column> columns) {
    return [columns](const TestService& service) {
        std::vector<double> all;
        for (const Column& column : columns) all.push_back(Field(service, column));
        return all;
    };
}

// The price, and how much of the prizes is stored: for a flow whose winnings are drawn.
std::function<std::vector<double>(const TestService&)> PriceAndPrizes(ItemID price,
                                                                      std::vector<ItemID> prizes) {
    return [price, prizes](const TestService& service) {
        // Which prize is drawn differs from pass to pass, so the amounts are added up and only
        // whether anything was won is reported. That holds only if `prepare` has set the prizes to
        // 0; an old balance would count as a win.
        double won = 0;
        for (const ItemID prize : prizes) won += Field(service, {PlayerTable::user_inventory, Goods(prize)});
        return std::vector{Field(service, {PlayerTable::user_inventory, Goods(price)}), won > 0 ? 1.0 : 0.0};
    };
}

std::vector<ItemID> WheelPrizes() {
    std::vector<ItemID> prizes;
    // An item that is on two slices is listed twice and added twice, which does not matter to a
    // sum that is only compared with 0.
    for (const SpinWheelDesign& slice : WheelSlices()) prizes.push_back(slice.item_id);
    return prizes;
}

std::vector<ItemID> ExchangePrizes() {
    std::vector<ItemID> prizes;
    // Needs the permanent pool to be there, as the pointer is used without a check.
    for (const ExchangeListDesign& prize : PrizesOf(PermanentPool()->id)) prizes.push_back(prize.goods_id);
    return prizes;
}

// The chapter pass's step that asks for chapter 3.
constexpr int kChapterStep = 102;

// What the first day of attendance pays.
ItemID FirstDayReward() {
    const int claimed = Player().daily_bonus_count();
    // NextRow goes by the number of days already claimed, so the count is set to 0 for the
    // question and put back afterwards. Asked without this once the claim is made, it would name
    // the next day's reward and the reading would look at the wrong goods.
    Player().set_daily_bonus_count(0);
    const ItemID reward = DailyBonusController::NextRow()->reward_id;
    Player().set_daily_bonus_count(claimed);
    return reward;
}

// The product that waits in the purchase mailbox of the "purchase_mail" flow.
constexpr int kGemPack = 101;
// What one coupon and one gift pay; both flows put this amount on ItemID::cash.
constexpr int kMailedGems = 1000;

// Each pass redeems a code of its own, since a code pays each player once.
std::string& CouponCode() {
    // Lives in a function so that `prepare` and `pay`, which are separate lambdas, share one code:
    // the first writes it and the second redeems it.
    static std::string code;
    return code;
}

// What a new nickname costs.
Price NicknamePrice() {
    // Read from the table at each call, so the flow pays whatever the row asks for.
    const DefaultValueDesign& row = ChartAssistant::main().default_value.At(1);
    return {row.purchase_id, static_cast<double>(row.purchase_count)};
}

// Each pass asks for a name of its own, so that the name of an earlier pass never counts for it.
std::string& PassNickname() {
    // Written by `prepare`, typed in by `pay`, and compared with the service's name by `stored`.
    static std::string name;
    return name;
}

// A ring whose upgrade from level 2 always succeeds.
AccessoryItem& UpgradedRing() {
    return Player().GetAccessory(3001001);
}

const AccessoryUpgradeDesign* RingUpgrade() {
    // The row is found by the ring's own grade together with level 2, the level at which
    // "detail_upgrade" holds the ring.
    const int grade = UpgradedRing().accessory_design().grade;
    for (const AccessoryUpgradeDesign& row : ChartAssistant::main().accessory_upgrade) {
        if (row.grade == grade && row.level == 2) return &row;
    }
    // No such row; the flow uses the result without a check, so the table has to have a level 2
    // row for this grade.
    return nullptr;
}

const HugeBossDesign& FirstRaid() {
    return ChartAssistant::main().huge_boss.rows().front();
}

// The record of the first raid. Its flows open the raid's entry page before they ask for it,
// because that page reads the records in.
HugeBossStatistic& FirstRaidRecord() {
    return *Player().huge_boss_sessions.Find(0);
}

// Ends whatever run is under way and comes back to the main stage.
void LeaveTheMode(FaultSweep& test) {
    // Nothing to do on the main stage, so a `prepare` can call this without knowing how the last
    // pass ended.
    if (!CurrentMode()) return;
    Project::RunMainStage();
    // Both halves are needed: between two stages there may be no rule at all, and that moment also
    // has no mode. The wait ends when a rule stands again and it is not a mode's.
    EXPECT_TRUE(test.WaitUntil([] { return IRule::Current() && !CurrentMode(); }));
}

// True when the raid's rule is in place, it has reached `wait`, and a boss is on the field. With
// no rule the cast gives null and the rest is not looked at, so this can be polled while stages
// change.
bool RaidUnderWay() {
    return dynamic_cast<HugeBossRule*>(IRule::Current()) && IRule::Current()->mode() == RuleMode::wait &&
           IRule::Current()->FirstTarget();
}

// Opens the raid's entry page, which reads the raid's records first; false when it did not open.
bool OpenRaidEntry(FaultSweep& test) {
    // Gives up after 10 seconds and reports through its result instead of failing the test,
    // because "raid_ticket" opens the page as part of its payment, where a fault may keep it shut.
    OpenHugeBoss();
    return test.WaitUntil(
        [] {
            // A page that exists may still be on its way in, so its state is checked as well
            // before anything is tapped.
            const auto* page = FaultSweep::Opened<HugeBossLevelSelectPage>();
            return page && page->state() == Page::State::Opened;
        },
        10);
}

// Taps the raid's start and lets the boss come onto the field.
void StartRaid(FaultSweep& test) {
    // With no entry page there is nothing to tap: the pass ends without a payment.
    if (!OpenRaidEntry(test)) return;
    FaultSweep::Tap(FaultSweep::Opened<HugeBossLevelSelectPage>(), "btn_start");
    // Under a fault the run may not start: the sweep judges by what was stored.
    (void)test.WaitUntil(RaidUnderWay, 10);
}

// Every weapon held once, so that a pass that wins weapons always ends with the same number of copies.
void HoldEveryWeaponOnce() {
    for (const WeaponDesign& row : ChartAssistant::main().weapon) Player()[row.id].set_real_count(1);
}

// The copies of all weapons together, for flows in which the weapon won differs from pass to pass.
// The sum is the same whichever weapon it was: "12,3,2" and "1,1,0" give 3 + 1 = 4.
double StoredCopies(const TestService& service) {
    const nlohmann::json weapons =
        nlohmann::json::parse(service.Operator().ReadRow(service.Operator().LastPlayer(), "user_weapon"));
    double copies = 0;
    for (const auto& [name, value] : weapons.items()) {
        // The table has other columns beside the weapons, such as "grade", so the prefix and the
        // type are both checked. The copies are the second part of the text.
        if (name.starts_with("wp_") && value.is_string())
            copies += std::stod(Split(value.get<std::string>(), ',').at(1));
    }
    return copies;
}

// The weapon summons' track, shared by "summons", which draws on it, and "summon_level_rewards",
// which claims from it.
const GachaTrack& WeaponTrack() {
    return GachaTrack::Of(GachaCategory::weapon);
}

// Bought with ItemID::cash and delivered as ItemID::special_dungeon_ticket; the "shop" flow
// watches both and the count of purchases.
constexpr int kTicketProduct = 404;
constexpr ItemID kBox = ItemID::box_101;
// The ring whose spare copies are merged.
const Gear kFirstRing{GearSlot::ring, 3001001};
// The ring that gains a copy by the merge.
const Gear kSecondRing{GearSlot::ring, 3001002};

constexpr WorkoutID kSlowestWorkout = WorkoutID::wo_30;
// Bought with gems.
constexpr CostumeID kCostume = CostumeID::cs_02;
// Not the costume with number 1, which "hangar_costumes" puts on the mech before it buys this one.
constexpr ZodoCostumeID kMechCostume = ZodoCostumeID::cs_02;

// A weapon, held once, at a level from which both of its steps are open.
constexpr int kWeapon = 1111;
// Asked for anew at each use instead of being kept, so a flow's three lambdas need not hold on to
// a reference between them.
WeaponItem& UpgradedWeapon() {
    return Player()[kWeapon];
}

// Sets all three figures of the weapon, since the pass before may have raised its level, used up
// copies or broken its limit. Without the last line a second pass of the limit-break flow would
// start from a weapon that has already been raised.
void HoldWeaponAt(int level, int copies = 1) {
    WeaponItem& weapon = UpgradedWeapon();
    weapon.set_real_count(copies);
    weapon.set_level(level);
    weapon.set_maxup(0);
}

// What the pass pays and gains besides the weapon, as the first `prepare` found it.
std::vector<ItemID>& WeaponGoods() {
    // HoldPrices fills the list and WeaponAndGoods reads it, so a reading has a place for each of
    // the goods that `prepare` named.
    static std::vector<ItemID> goods;
    return goods;
}

void HoldPrices(const WeaponPrices& prices) {
    // The list outlives the pass. Unless it is emptied it would grow each time, and readings of
    // two passes would no longer have the same length.
    WeaponGoods().clear();
    for (const Price& price : prices) {
        // A price that has no amount is an unused place in WeaponPrices: {conversion price,
        // Price{}} puts one item on the list.
        if (price.amount <= 0) continue;
        // Exactly the price and nothing over, so the step is affordable once.
        Player().Set(price.item, price.amount);
        WeaponGoods().push_back(price.item);
    }
}

// The weapon's stored level, copies and limit-breaks, then the amounts of its goods.
std::vector<double> WeaponAndGoods(const TestService& service) {
    std::vector<double> figures = Figures(service, PlayerTable::user_weapon, UpgradedWeapon().key());
    // Keeps the weapon's part three places long. A column that is not stored gives no figures and
    // becomes 0, 0, 0, so the goods begin at the fourth place either way: "19,1,0" with 50 of one
    // item reads {19, 1, 0, 50}.
    figures.resize(3);
    for (const ItemID item : WeaponGoods())
        figures.push_back(Field(service, {PlayerTable::user_inventory, Goods(item)}));
    return figures;
}

// Enough spare copies for one batch of crystals.
void HoldCopiesToConvert() {
    // Starts from a single copy and adds one at a time until a batch can be made, so the size of a
    // batch need not be known here. The search stops at 999 copies; if that were still too few,
    // the flow's own check on ConvertCopies would fail.
    HoldWeaponAt(1);
    for (int copies = 2; ConversionsAvailable(UpgradedWeapon()) < 1 && copies < 1000; ++copies)
        UpgradedWeapon().set_real_count(copies);
}

// The whole mech, in the hangar's open content.
constexpr ZodoSkillID kMechStat = ZodoSkillID::skill_01;
// Opens the hangar by stage, gives the player each part of the mech and then refreshes the
// abilities, so that they are worked out with the parts in place.
void OwnTheMech() {
    const ContentLockDesign& lock = ChartAssistant::main().content_lock.At(ContentID::zodo);
    // The lock's value is a number of the table's own type and is used as the stage that opens the
    // content.
    Player().set_real_stage(static_cast<int>(lock.lock_value));
    for (const auto& [part, name] : EnumNames(PartsID{})) Player().Set(part, true);
    AbilityAssistant::main().Refresh();
}

// A store that takes the player's money at once.
void StoreAgrees() {
    // The prompt answers yes within the call itself, so no store dialog stands between the tap and
    // the delivery. It is set again by each `prepare` of the flows that buy with money.
    platform::Current().prompts.purchase = [](auto, auto answer) { answer(true); };
}

// The purchases whose goods the service has handed over: the price of a store purchase, as the service
// knows it.
double Receipts(const TestService& service) {
    // Money leaves no balance in the game to look at, so the count of receipts that the service
    // has redeemed for the last player stands in the place of the price. A purchase handed over
    // twice would raise it by more than one.
    backend::Operator desk = service.Operator();
    return static_cast<double>(desk.RedeemedReceipts(desk.LastPlayer()));
}

// A pack of draws, which is mailed and bought more than once.
constexpr int kDrawPack = 302;
// Its number also names the column "s_<number>" in the shop's table, where the bought pass is
// stored.
constexpr PassType kStorePass = PassType::kill_count;

// Opens the store's offer and buys it.
void BuyInStore(FaultSweep& test, const std::function<void()>& show) {
    // `show` decides whether a product or a pass is offered; the page and its button are the same
    // for both. The wait gives the page time to come up before it is tapped.
    show();
    test.Wait(2);
    FaultSweep::Tap(FaultSweep::Opened<PurchasePage>(), "btn_purchase");
}

// Opens a mode's entry page and waits until it can be touched; null when it did not open.
template <class EntryPage>
EntryPage* OpenEntry(FaultSweep& test, const std::function<void()>& open) {
    // Asks for the page and then polls for up to 30 seconds, since a mode's entry may have to read
    // its records from the service before it opens.
    open();
    const bool opened = test.WaitUntil(
        [] {
            const auto* page = FaultSweep::Opened<EntryPage>();
            return page && page->state() == Page::State::Opened;
        },
        30);
    // The failure is reported, but the function still returns, so a caller has to check for null
    // before it uses the page.
    EXPECT_TRUE(opened) << "the entry page did not open";
    return opened ? FaultSweep::Opened<EntryPage>() : nullptr;
}

// Taps the start of a mode's entry page and lets the run begin, which under a fault it may not.
template <class Rule>
void TapStart(FaultSweep& test, Page* page) {
    // Rule says whose run has to begin: another mode's rule, or this one before it has reached
    // `wait`, does not end the waiting. After 10 seconds it returns without a complaint, because
    // under a fault the start may have been refused.
    FaultSweep::Tap(page, "btn_start");
    (void)test.WaitUntil(
        [] { return dynamic_cast<Rule*>(IRule::Current()) && IRule::Current()->mode() == RuleMode::wait; },
        10);
}

// The whole way from the main stage into a run, for flows whose payment is the start itself. If
// the page did not open, nothing is tapped and no ticket is spent.
template <class EntryPage, class Rule>
void StartRun(FaultSweep& test, const std::function<void()>& open) {
    if (EntryPage* page = OpenEntry<EntryPage>(test, open)) TapStart<Rule>(test, page);
}

// Taps one automatic run on the page that `prepare` left open.
template <class EntryPage>
void RunOnceAutomatically(FaultSweep&) {
    // Has the form of a `pay` step, so flows name it directly. It opens nothing itself: `prepare`
    // must have left the page open and set up with the ticket and the record that the run needs.
    FaultSweep::Tap(FaultSweep::Opened<EntryPage>(), "btn_auto_1");
}

// The row with the defence's ticket and its count, shared by the three defence flows.
const SpecialSettingDesign& DefenceSetting() {
    return ChartAssistant::main().special_setting.At(1);
}
const SpecialStageDesign& FirstDefenceLevel() {
    return ChartAssistant::main().special_stage.At(1);
}
void OpenDefenceLevels() {
    int stage = 1;
    // Climbs until the chapter is past the one that unlocks the third level. If that were chapter
    // 4, the loop would stop at the first stage of chapter 5. Going by the chapter keeps this
    // right whatever number of stages a chapter has.
    while (CurrentUser::GetChapter(stage) <= ChartAssistant::main().special_stage.At(3).unlock_chapter)
        ++stage;
    Player().set_real_stage(stage);
}
void OpenFirstDefenceLevel() {
    // The page counts its levels from 0, while the table's first level has the id 1.
    OpenDefenceAt(0);
}

// A function and not a constant, since the price is read from the tables and those are not loaded
// when the list of flows is built. TicketFlow takes it by pointer and calls it inside its steps.
Price AgitTicket() {
    return {static_cast<ItemID>(AgitStatistic::setting().ticket_id),
            static_cast<double>(AgitStatistic::setting().ticket_count)};
}
Price DenTicket() {
    const BrotherDungeonDesign& den = ChartAssistant::main().brother_dungeon;
    return {den.ticket_id, static_cast<double>(den.ticket_count)};
}

// The setting holds the ticket as a plain number, hence the cast to the id that Price carries.
Price DefenceTicket() {
    return {static_cast<ItemID>(DefenceSetting().ticket_id),
            static_cast<double>(DefenceSetting().ticket_count)};
}

// A step of the weapon being upgraded, held at `level` with the step's prices: the weapon and the goods are
// what is stored.
PayingFlow WeaponFlow(std::string name, int level, WeaponPrices (*prices)(const WeaponItem&),
                      bool (*step)(WeaponItem&)) {
    return {.name = std::move(name),
            .prepare =
                [level, prices](FaultSweep&) {
                    // The weapon first and its prices second: what a step costs depends on the
                    // level and the limit-breaks that the weapon has at that moment.
                    HoldWeaponAt(level);
                    HoldPrices(prices(UpgradedWeapon()));
                },
            .pay = [step](FaultSweep&) { EXPECT_TRUE(step(UpgradedWeapon())); },
            .stored = WeaponAndGoods,
            .always_stored = true};
}

// A run started from its mode's entry page, once `ready` has opened the mode, pays its ticket as it starts:
// the ticket is all that is stored.
PayingFlow TicketFlow(std::string name, Price (*ticket)(), std::function<void(FaultSweep&)> ready,
                      std::function<void(FaultSweep&)> start) {
    return {.name = std::move(name),
            .prepare =
                [ticket, ready = std::move(ready)](FaultSweep& test) {
                    // The run that the last pass started may still be going, and a new one is to
                    // begin from the main stage.
                    LeaveTheMode(test);
                    // An empty function is allowed: the den needs nothing opened and passes {}.
                    if (ready) ready(test);
                    const Price price = ticket();
                    // Exactly one run's worth, so a ticket taken shows as 0.
                    Player().Set(price.item, price.amount);
                },
            .pay = std::move(start),
            .stored =
                [ticket](const TestService& service) {
                    // The item is asked for at the time of the reading, for the same reason as the
                    // price above.
                    return std::vector{Field(service, {PlayerTable::user_inventory, Goods(ticket().item)})};
                }};
}

// The den's crystals, one for each grade.
std::vector<ItemID> DenCrystals() {
    std::vector<ItemID> crystals;
    // Walks the ids themselves, so it relies on the crystals from maxup_01 to maxup_10 having
    // consecutive numbers, with no other goods between them.
    for (int grade = static_cast<int>(ItemID::maxup_01); grade <= static_cast<int>(ItemID::maxup_10); ++grade)
        crystals.push_back(static_cast<ItemID>(grade));
    return crystals;
}

// What the den pays: whetstones and crystals.
std::vector<double> DenRewards(const TestService& service) {
    // Whetstones come first and the crystals follow in order of grade, so a given place means the
    // same goods in each reading.
    std::vector<double> figures = {
        Field(service, {PlayerTable::user_inventory, Goods(ItemID::weapon_upgrade)})};
    for (const ItemID crystal : DenCrystals())
        figures.push_back(Field(service, {PlayerTable::user_inventory, Goods(crystal)}));
    return figures;
}

// For the automatic run, where the ticket and the rewards change hands together. A live run has
// paid its ticket when it started, so "den_result" reads the rewards without it.
std::vector<double> DenTicketAndRewards(const TestService& service) {
    std::vector<double> figures = DenRewards(service);
    figures.push_back(Field(service, {PlayerTable::user_inventory, Goods(DenTicket().item)}));
    return figures;
}

void ClearDenRewards() {
    // Clears the same goods that DenRewards reads. A kind added to one of the two has to be added
    // to the other, or what an earlier pass won would count for the next.
    Player().Set(ItemID::weapon_upgrade, 0);
    for (const ItemID crystal : DenCrystals()) Player().Set(crystal, 0);
}

// The automatic den rolls for a brother at each kill it replays: the same seed draws the same brothers.
constexpr uint64_t kDenSeed = 28;

// A live run's result. `start` puts the mode's records and rewards back and starts a run, which pays its
// ticket there and then. The pass sets what the fight has earned, since a fight of its own would earn more
// the longer the sweep's waits, and lets the hero fall; the result stores the records and the rewards in one
// write.
PayingFlow ResultFlow(std::string name, std::function<void(FaultSweep&)> start, std::function<void()> earn,
                      std::function<std::vector<double>(const TestService&)> stored, bool time_away = false) {
    return {.name = std::move(name),
            .prepare =
                [start = std::move(start)](FaultSweep& test) {
                    LeaveTheMode(test);
                    // A fault belongs to the payment, and here that is the result. Starting the
                    // run is therefore part of the preparation, ticket and all.
                    start(test);
                    ASSERT_TRUE(CurrentMode() && CurrentMode()->mode() == RuleMode::wait) << "no run began";
                    // The fight goes on by itself until `pay` is called. With this many hit points
                    // the hero cannot fall earlier and bring about a result of its own.
                    CurrentMode()->rir->hp = 1e300;
                },
            .pay =
                [earn = std::move(earn)](FaultSweep&) {
                    // No run is under way, for instance after a restart, so there is no result to
                    // bring about.
                    if (!CurrentMode()) return;
                    // Before the fall and not after it: the result is made from the run's figures
                    // at the moment the hero dies.
                    earn();
                    Rir& hero = *CurrentMode()->rir;
                    // One hit point and a hit of 2: the run ends by the hero's death, the way a
                    // lost fight does.
                    hero.hp = 1;
                    hero.OnHit(2);
                },
            .stored = std::move(stored),
            .time_away = time_away};
}

// The stage whose first brother falls in "agit_result"; its id also names the stored column.
const AgitStageDesign& FirstAgitStage() {
    return ChartAssistant::main().agit_stage.At(1);
}

// The same record serves as the best result in storage and as the running count of the present
// fight, which is why "defence_result" resets one part of it and fills in the other.
DefenceStatistic& FirstDefenceRecord() {
    return *Player().defence_sessions.Find(FirstDefenceLevel().id);
}

// Written over whatever the fight itself has dealt, so each pass ends with the same figure.
constexpr double kRunDamage = 12345;

// Runs a reading that a flow needs before it can pay, such as the records of a table that loading does not
// read; after a restart it reads again.
void Read(FaultSweep& test, Routine reading) {
    // Started on the server's own assistant and then waited for, up to 30 seconds. A failed
    // assertion leaves this function only; the caller's `prepare` continues.
    const RoutineHandle running = BackEndAssistant::main().Start(std::move(reading));
    ASSERT_TRUE(test.WaitUntil([&running] { return !running.running(); }, 30)) << "the reading never ended";
}

// Advertisements that run to their end.
void AdsFinish() {
    // The prompt reports at once that the advertisement was watched, so the reward follows without
    // a wait.
    platform::Current().prompts.advertisement = [](int, auto answer) { answer(true); };
    Player().Set(ItemID::remove_ads, 0);
}

// A daily quest that nothing in the sweep counts: the claim pays it and marks it rewarded, and the
// advertisement pays it once more and marks that.
constexpr QuestID kQuest = QuestID::touch_ufo;
// Places are counted from 0 in the column "q_<number>": the third figure says whether the quest
// was paid.
constexpr std::size_t kRewardedField = 2;
// The fourth figure says whether the payment after the advertisement was made as well.
constexpr std::size_t kExtraField = 3;
// Both the claim and the advertisement pay this item, so the two flows watch the same goods.
ItemID QuestReward() {
    return Player()[kQuest].design()->reward_id;
}
PayingFlow QuestFlow(std::string name, bool extra) {
    return {.name = std::move(name),
            .prepare =
                [extra](FaultSweep&) {
                    AdsFinish();
                    QuestItem& quest = Player()[kQuest];
                    quest.set_level(1);
                    // The count is put at the quest's goal, which makes it ready to claim without
                    // being played.
                    quest.set_count(quest.design()->max);
                    // The extra payment follows on a claim that has been made. Its flow therefore
                    // starts from a quest already paid, and the plain flow from one that is not.
                    quest.set_rewarded(extra);
                    quest.set_extra_rewarded(false);
                    Player().Set(QuestReward(), 0);
                },
            .pay =
                [extra](FaultSweep&) {
                    // The claim after an advertisement takes a callback for when it is done;
                    // nothing waits for it here, since the outcome is read from storage.
                    if (extra) return ClaimQuestExtra(kQuest, 0, [] {});
                    EXPECT_TRUE(ClaimQuest(kQuest, 0));
                },
            .stored =
                [extra](const TestService& service) {
                    const std::string column = Format("q_{0}", static_cast<int>(kQuest));
                    // Each variant looks at the one flag that it sets. The other flag is a
                    // condition of the flow and says nothing about this payment.
                    return Columns({{PlayerTable::user_inventory, Goods(QuestReward())},
                                    {PlayerTable::user_quest, column, extra ? kExtraField : kRewardedField}})(
                        service);
                },
            .always_stored = true};
}

// The first beginner step that a count completes and that pays goods.
int NewbieStep() {
    // Searched for once and then remembered, because trying a step changes the player's chain: a
    // search in the middle of a pass would undo what that pass had prepared.
    static const int step = [] {
        NewbieItem& chain = Player().newbie_item();
        for (const NewbieDesign& row : ChartAssistant::main().newbie) {
            const std::optional<RewardItem> reward = NewbieReward(row);
            // Steps that pay nothing, or something other than goods, leave no inventory column to
            // watch.
            if (!reward || reward->type != RewardType::goods) continue;
            chain.StartStep(row.id);
            // Reports the step's whole count in one go and then looks whether it was accepted.
            // Steps that take their progress from elsewhere do not move, and the search goes on
            // with the next row.
            chain.Validate(static_cast<NewbieType>(row.newbie_type), row.need_count, row.link_id);
            if (chain.count() >= row.need_count) return row.id;
        }
        // No row fits. The flow checks for this before it asks for the row, since an id of 0
        // stands for no step.
        return 0;
    }();
    return step;
}
const NewbieDesign& NewbieRow() {
    return ChartAssistant::main().newbie.At(NewbieStep());
}

// The chapter of the first row, which a player at stage 31 has left behind.
const StageChapterDesign& FirstChapter() {
    return ChartAssistant::main().stage_chapter.rows().front();
}

constexpr ChallengePassType kChallenge = ChallengePassType::proficiency;
// The mastery ladder's first step asks for grade 1.
constexpr int kChallengeStep = 201;
// The reward of the ladder's first row, so it belongs to kChallengeStep only as long as that step
// is the first.
ItemID ChallengeReward() {
    return ItemID{RecordOf(kChallenge).designs().front()->reward_id};
}

constexpr int kVideo = 1;
// The record is there once the videos have been read, so the flow calls Read with LoadVideos
// before it comes here.
YoutubeItem& Video() {
    return *Player().youtube_inventory.Find(kVideo);
}

constexpr int kMilestone = 1;
// Its `damage` is what the player must have dealt at best, and its id names the column "d_<id>".
const DamageDungeonRewardDesign& Milestone() {
    return ChartAssistant::main().damage_dungeon_reward.At(kMilestone);
}

// The summon track's first level, reached and not yet claimed.
const GachaSettingDesign& FirstTrackLevel() {
    // The first row of the track's levels; its reward can be claimed once the experience has
    // reached the start of the second.
    return WeaponTrack().item().setting_designs().front();
}

// The reward of day 1, the day that the flow taps.
ItemID WeeklyReward() {
    return ItemID{WeeklyBonusController::LineOf(1).id};
}

// A free track of a pass step whose progress `open` has made: the reward and the step's flags are stored.
PayingFlow PassFlow(std::string name, PassType type, int step_id, void (*open)()) {
    return {.name = std::move(name),
            .prepare =
                [type, step_id, open](FaultSweep&) {
                    // Makes the progress that the step asks for; without it the claim would be
                    // refused and the pass would store nothing.
                    open();
                    PassItem& step = *FindStep(type, step_id);
                    step.set_free_rewarded(false);
                    Player().Set(step.design().free_reward_id, 0);
                    // Written at once, so that the service holds the step as unclaimed and the
                    // goods at 0 before the claim is made. The step names its own table, since
                    // passes of different types are not kept in the same one.
                    Save({step.table(), PlayerTable::user_inventory});
                },
            .pay = [type, step_id](FaultSweep&) { ClaimPassReward(type, step_id, PassRewardType::free); },
            .stored =
                [type, step_id](const TestService& service) {
                    // Looked up again instead of being carried over from `prepare`, so no
                    // reference has to outlast a restart.
                    const PassItem& step = *FindStep(type, step_id);
                    return Columns({{PlayerTable::user_inventory, Goods(step.design().free_reward_id)},
                                    {step.table(), step.key()}})(service);
                },
            .always_stored = true};
}
// The play-time pass's third step asks for half an hour, the kill pass's first for 500 kills.
constexpr int kPlayTimeStep = 3;
// The flow gives the player 501 kills, one more than the step asks for, just as the play-time flow
// gives 31 minutes for its half hour.
constexpr int kKillStep = 1;

constexpr BuffID kBuff = BuffID::buff_01;
// A buff started from its page, free or after an advertisement: it runs, and a free start is counted with it.
PayingFlow BuffFlow(std::string name, bool free) {
    return {.name = std::move(name),
            .prepare =
                [free](FaultSweep&) {
                    AdsFinish();
                    BuffSchedule& buff = Player()[kBuff];
                    // The buff may still be running from the pass before, and a running one could
                    // not be started again.
                    buff.Stop();
                    buff.set_elapsed_time(BuffSchedule::kNotRunning);
                    // With no free start used the next one is free; with the most allowed used up,
                    // the same button leads to the advertisement.
                    buff.set_free_count(free ? 0 : BuffSchedule::kMostFreeCount);
                    // Both columns are written out by name. The reading below takes a missing
                    // column for 0 seconds, which counts as running, so the "not running" value
                    // has to be in storage.
                    Save(PlayerTable::user_buff, TableParam()
                                                     .Set(NameOf(kBuff), BuffSchedule::kNotRunning)
                                                     .Set(NameOf(kBuff) + "_fc", buff.free_count()));
                },
            .pay =
                [](FaultSweep& test) {
                    BuffAdsPage::Show(BuffPlace::hud);
                    test.Wait(0.5);
                    BuffAdsPage& page = *FaultSweep::Opened<BuffAdsPage>();
                    // Goes to the page's controller directly, since the button belongs to one buff
                    // in a list and the buff's id names it without a search.
                    page.controller().OnClickAds(page, kBuff);
                },
            .stored =
                [](const TestService& service) {
                    // The seconds move on with the clock and differ between readings, so only
                    // running or not is compared: 0 and above is 1, the value for "not running" is
                    // 0.
                    const double seconds = Field(service, {PlayerTable::user_buff, NameOf(kBuff)});
                    return std::vector{seconds >= 0 ? 1.0 : 0.0,
                                       Field(service, {PlayerTable::user_buff, NameOf(kBuff) + "_fc"})};
                },
            .always_stored = true};
}

// The list of payments, each as a state to start from, the payment itself and a reading of what
// the service then holds. It is built before the first test runs, for the count and the names, and
// again for each test. Whatever needs a loaded player or table is therefore asked for inside the
// lambdas, and what has to last from one pass to the next is kept in statics.
std::vector<PayingFlow> Flows() {
    using enum PlayerTable;
    return {
        {.name = "hero_levels",
         .prepare =
             [](FaultSweep&) {
                 // The level goes back first, because the price of ten levels is counted from the
                 // level the hero has.
                 Player().set_rir_level(1);
                 Player().Set(ItemID::game_money, HeroLevelsPrice(10).amount);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuyHeroLevels(10)); },
         .stored = Columns({{user_inventory, Goods(ItemID::game_money)}, {user_profile, "rir_level"}}),
         .always_stored = true},
        {.name = "core",
         .prepare =
             [](FaultSweep&) {
                 // Both levels start at 0, so each pass is offered the same step.
                 Player().set_core_level(0);
                 Player().set_core_maxup_level(0);
                 // Either of the two goods may be what the offered step asks for, so both are in
                 // plenty and both are watched.
                 Player().Set(ItemID::special_dungeon_01, 1e9);
                 Player().Set(ItemID::special_dungeon_02, 1e9);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuyCoreStep(OfferedCoreStep())); },
         .stored = Columns({{user_inventory, Goods(ItemID::special_dungeon_01)},
                            {user_inventory, Goods(ItemID::special_dungeon_02)},
                            {user_profile, "core_level"},
                            {user_profile, "core_maxup_level"}}),
         .always_stored = true},
        {.name = "skills",
         .prepare =
             [](FaultSweep&) {
                 // Ten levels from level 1 each time; a pass that began where the last one ended
                 // would pay another price.
                 Player()[SkillID::skill_damage].set_level(1);
                 Player().Set(ItemID::special_dungeon_01, 1e9);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuySkillLevels(SkillID::skill_damage, 10)); },
         .stored =
             Columns({{user_inventory, Goods(ItemID::special_dungeon_01)}, {user_skill, "skill_damage"}}),
         .always_stored = true},
        {.name = "tiers",
         .prepare =
             [](FaultSweep&) {
                 Player().tier().set_grade(0);
                 const TierupDesign& next = ChartAssistant::main().tierup.At(1);
                 // A new grade needs a stage and a total of ability levels. The stage comes
                 // straight from the row that is to be reached.
                 Player().set_real_stage(next.condition_stage);
                 const int abilities = static_cast<int>(Player().tier_ability.size());
                 // The needed total is shared out evenly and rounded up: 10 levels over 4
                 // abilities give (10 + 3) / 4 = 3 each, which makes 12 and is enough. Rounding
                 // down would leave 8.
                 for (TierupAbilityItem& ability : Player().tier_ability)
                     ability.set_level((next.condition_level + abilities - 1) / abilities);
                 Player().Set(ItemID::medal, 1e6);
                 Save(user_tier, TableParam().Set("grade", 0));
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(RaiseTierGrade(1)); },
         .stored = Columns({{user_inventory, Goods(ItemID::medal)}, {user_tier, "grade"}}),
         .always_stored = true},
        {.name = "workouts",
         .prepare =
             [](FaultSweep&) {
                 // Level 1 is set before the price is asked for, since a workout's price depends
                 // on its level.
                 WorkoutItem& workout = Player()[kSlowestWorkout];
                 workout.set_level(1);
                 workout.schedule.set_elapsed_time(0);
                 // The workout is running when its level is bought, so the purchase has to cope
                 // with a schedule under way.
                 workout.PlaySchedule();
                 Player().Set(ItemID::game_money, WorkoutLevelsPrice(kSlowestWorkout, 1).amount);
                 Save(user_workout);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(LevelUpWorkout(kSlowestWorkout, 1)); },
         .stored =
             [](const TestService& service) {
                 // The player's own key names the column, so it is asked for when the reading is
                 // made.
                 return Columns({{user_inventory, Goods(ItemID::game_money)},
                                 {user_workout, Player()[kSlowestWorkout].key()}})(service);
             },
         .always_stored = true},
        {.name = "costumes",
         .prepare =
             [](FaultSweep&) {
                 const CostumeID id = kCostume;
                 CostumeItem& costume = Player()[id];
                 // Level 0 is a costume that is not owned.
                 costume.set_level(0);
                 const Price price = CostumePurchasePrice(id);
                 Player().Set(price.item, price.amount);
                 // A costume at level 0 is not queued on its own, so without this line the service
                 // would keep the level that the last pass bought.
                 Save(user_costume, TableParam().Set(costume.key(), 0));
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuyCostume(kCostume)); },
         .stored =
             [](const TestService& service) {
                 // The price is asked for again after the purchase, only to learn which goods to
                 // look at.
                 return Columns({{user_inventory, Goods(CostumePurchasePrice(kCostume).item)},
                                 {user_costume, Player()[kCostume].key()}})(service);
             },
         .always_stored = true},
        {.name = "hangar",
         .prepare =
             [](FaultSweep&) {
                 // The part is taken from the player, so that it can be bought anew in each pass.
                 Player().Set(PartsID::parts_head, false);
                 const Price price = *PartPrice(PartsID::parts_head);
                 Player().Set(price.item, price.amount);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuyPart(PartsID::parts_head)); },
         .stored =
             [](const TestService& service) {
                 const ItemID price = PartPrice(PartsID::parts_head)->item;
                 return Columns({{user_inventory, Goods(price)}, {user_zodo, "parts_head"}})(service);
             },
         .always_stored = true},
        {.name = "arts",
         .prepare =
             [](FaultSweep&) {
                 TableParam levels;
                 // Each art goes back to 0 and is written out with the others. The draw may raise
                 // any of them, and a level kept from an earlier pass would be part of the next
                 // total.
                 for (ArtItem& held : Player().art_inventory) {
                     held.set_level(0);
                     levels.Set(held.key(), 0);
                 }
                 Player().Set(ItemID::cash, ArtDrawPrice(ArtCategory::art, 10).amount);
                 Save(user_art, levels);
             },
         .pay = [](FaultSweep&) { EXPECT_FALSE(DrawArts(ArtCategory::art, 10).empty()); },
         .stored =
             [](const TestService& service) {
                 std::vector<double> figures{Field(service, {user_inventory, Goods(ItemID::cash)})};
                 // Which arts come up differs from draw to draw, so their levels are added up and
                 // not compared one by one.
                 double levels = 0;
                 for (const ArtItem& held : Player().art_inventory) {
                     for (const double level : Figures(service, user_art, held.key())) levels += level;
                 }
                 figures.push_back(levels);
                 return figures;
             },
         .always_stored = true},
        {.name = "contests",
         .prepare =
             [](FaultSweep&) {
                 // The highest grade, so that no contest is closed to the player for want of a
                 // tier.
                 Player().tier().set_grade(TierupItem::max_grade());
                 ContestItem& contest = *Player().contests.begin();
                 // Empties the slots, since the reading asks whether any of them is filled.
                 contest.Reset();
                 Player().Set(ItemID::medal, ContestPrice(contest).amount);
                 Save(user_contest);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(DrawContest(*Player().contests.begin(), false)); },
         .stored =
             [](const TestService& service) {
                 std::vector<double> figures{Field(service, {user_inventory, Goods(ItemID::medal)})};
                 // The rolled values differ from pass to pass, so the reading turns them into a
                 // single 1 or 0: "0,0,7" gives 1 and "0,0,0" gives 0.
                 const std::vector<double> slots =
                     Figures(service, user_contest, Player().contests.begin()->key());
                 figures.push_back(
                     std::ranges::count_if(slots, [](double slot) { return slot > 0; }) > 0 ? 1 : 0);
                 return figures;
             },
         .always_stored = true},
        {.name = "summons",
         .prepare =
             [](FaultSweep&) {
                 HoldEveryWeaponOnce();
                 GachaItem& track = WeaponTrack().item();
                 // The draws raise the track's experience, which is stored with them. From 0 each
                 // time, the gain is the same.
                 track.set_exp(0);
                 // The price comes from the request itself, the same one that `pay` sends, so the
                 // balance is exactly what it will ask for.
                 Player().Set(ItemID::cash, GachaRequest::Cash(WeaponTrack(), 10).prices.at(0).amount);
                 Save(user_gacha);
             },
         .pay = [](FaultSweep&) { Resolve<GachaController>().Summon(GachaRequest::Cash(WeaponTrack(), 10)); },
         .stored =
             [](const TestService& service) {
                 std::vector<double> figures =
                     Columns({{user_inventory, Goods(ItemID::cash)}, {user_gacha, "exp"}})(service);
                 // The gems, the experience and the copies belong to one purchase: a reading in
                 // which some have moved and others have not is what the sweep looks for.
                 figures.push_back(StoredCopies(service));
                 return figures;
             }},
        {.name = "shop",
         .prepare =
             [](FaultSweep&) {
                 Player().Set(ItemID::cash, 1000);
                 Player().Set(ItemID::special_dungeon_ticket, 0);
                 // The record is there only once the product is known to the shop, hence the
                 // check. The count is set back because a product may be sold a limited number of
                 // times.
                 if (ShopItem* item = FindShopItem(kTicketProduct)) item->set_purchased_count(0);
                 Save(user_shop);
             },
         .pay = [](FaultSweep&) { BuyWithGoods(kTicketProduct); },
         .stored = Columns({{user_inventory, Goods(ItemID::cash)},
                            {user_inventory, Goods(ItemID::special_dungeon_ticket)},
                            {user_shop, Format("s_{0}", kTicketProduct)}}),
         .always_stored = true},
        {.name = "boxes",
         .prepare =
             [](FaultSweep&) {
                 HoldEveryWeaponOnce();
                 // One box for a payment that opens one, so a lost box without a weapon shows as 0
                 // beside an unchanged number of copies.
                 Player().Set(kBox, 1);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(OpenBoxes({kBox}, BoxOpenType::One)); },
         .stored =
             [](const TestService& service) {
                 std::vector<double> figures{Field(service, {user_inventory, Goods(kBox)})};
                 figures.push_back(StoredCopies(service));
                 return figures;
             },
         .always_stored = true,
         // A lost draw is waited for, and then asked for again.
         .pass_seconds = BoxRewardController::kAnswerSeconds + BoxRewardController::kRetrySeconds +
                         BoxRewardController::kSuspenseSeconds + 3},
        {.name = "alloy",
         .prepare =
             [](FaultSweep&) {
                 // One mix of the lowest crystal into the next: the crystals and the whetstones
                 // are set to what the row asks for, and the crystal to be gained starts at 0.
                 const MaxupItemDesign& row = *AlloyRow(ItemID::maxup_01);
                 Player().Set(ItemID::maxup_01, row.need_count);
                 Player().Set(ItemID::maxup_02, 0);
                 Player().Set(ItemID::weapon_upgrade, AlloyPrice(row, 1));
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(Mix(ItemID::maxup_01, 1, 0)); },
         .stored = Columns({{user_inventory, Goods(ItemID::maxup_01)},
                            {user_inventory, Goods(ItemID::maxup_02)},
                            {user_inventory, Goods(ItemID::weapon_upgrade)}}),
         .always_stored = true},
        {.name = "merges",
         .prepare =
             [](FaultSweep&) {
                 // One copy has to stay held, and mix_count more are what a merge uses. With a
                 // mix_count of 5 the ring starts with 6 and keeps 1.
                 kFirstRing.item().set_real_count(1 + kFirstRing.mix_count());
                 // Held, since a record without copies is not saved.
                 kSecondRing.item().set_real_count(1);
             },
         .pay = [](FaultSweep&) { EXPECT_FALSE(MergeAll(MergeKind::rings, 1).empty()); },
         .stored = Columns({{user_accessory, "r_3001001", 1}, {user_accessory, "r_3001002", 1}}),
         .always_stored = true},
        {.name = "mastery",
         .prepare =
             [](FaultSweep&) {
                 // The row of grade 2 is the step from grade 1, so its experience and goods are
                 // the conditions to be met.
                 Player().set_weapon_grade(1);
                 const WeaponProficiencyDesign& next = ChartAssistant::main().weapon_proficiency.At(2);
                 WeaponItem& sword = Player()[1101];
                 sword.set_real_count(1);
                 // At level 1 first, so that the experience measured on the next line counts the
                 // sword as 1 whatever level an earlier pass left it at.
                 sword.set_level(1);
                 // Raises the sword by what is lacking, as each level is worth one point. If 30
                 // are needed and there are 5, the sword's own 1 included, it goes to level 1 + 30
                 // - 5 = 26 and the total becomes 30.
                 sword.set_level(1 + next.wp_exp - Mastery::Of(Mastery::Kind::weapon).exp);
                 Player().Set(ItemID::weapon_upgrade, next.goods_count);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(GradeUp(Mastery::Kind::weapon)); },
         .stored = Columns({{user_inventory, Goods(ItemID::weapon_upgrade)}, {user_weapon, "grade"}}),
         .always_stored = true},
        {.name = "hangar_costumes",
         .prepare =
             [](FaultSweep&) {
                 const ContentLockDesign& lock = ChartAssistant::main().content_lock.At(ContentID::zodo);
                 Player().set_real_stage(static_cast<int>(lock.lock_value));
                 for (const auto& [part, name] : EnumNames(PartsID{})) Player().Set(part, true);
                 Player()[kMechCostume].set_level(0);
                 // The mech wears another costume than the one on sale, so nothing depends on a
                 // costume that it does not own yet.
                 Player().set_zodo_costume_id(1);
                 const Price price = ZodoCostumePurchasePrice(kMechCostume);
                 Player().Set(price.item, price.amount);
                 // Puts level 0 into storage by name, so the service forgets the costume that the
                 // last pass bought.
                 Save(user_zodo, TableParam().Set(Player()[kMechCostume].key(), 0));
                 AbilityAssistant::main().Refresh();
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(BuyZodoCostume(kMechCostume)); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(ZodoCostumePurchasePrice(kMechCostume).item)},
                                 {user_zodo, Player()[kMechCostume].key()}})(service);
             },
         .always_stored = true},
        {.name = "wheel",
         .prepare =
             [](FaultSweep&) {
                 for (const ItemID prize : WheelPrizes()) Player().Set(prize, 0);
                 // After the prizes and not before them: if a slice pays spins, the loop above
                 // would otherwise take away the very spin that is to be spent.
                 Player().Set(ItemID::spin, 1);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(SpinOnce()); },
         .stored =
             [](const TestService& service) { return PriceAndPrizes(ItemID::spin, WheelPrizes())(service); },
         .always_stored = true},
        {.name = "exchange",
         .prepare =
             [](FaultSweep&) {
                 for (const ItemID prize : ExchangePrizes()) Player().Set(prize, 0);
                 const ExchangeDesign& pool = *PermanentPool();
                 // Set last for the same reason as the wheel's spin: the pool's price could be
                 // among the goods just cleared.
                 Player().Set(pool.goods_id, ExchangePrice(pool, 1));
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(Exchange(*PermanentPool(), 1, false)); },
         .stored =
             [](const TestService& service) {
                 return PriceAndPrizes(PermanentPool()->goods_id, ExchangePrizes())(service);
             },
         .always_stored = true},
        PassFlow("passes", PassType::chapter_pass_01, kChapterStep, [] { Player().set_real_stage(31); }),
        PassFlow("play_time_passes", PassType::play_time, kPlayTimeStep,
                 [] { Player().set_daily_play_time(31 * kTicksPerMinute); }),
        PassFlow("kill_count_passes", PassType::kill_count, kKillStep,
                 [] { Player().set_daily_kill_monster_count(501); }),
        {.name = "attendance",
         .prepare =
             [](FaultSweep&) {
                 Player().set_daily_bonus_count(0);
                 // Together with the count of 0 this is a player who has never claimed, so the
                 // day's bonus is open whatever the clock says.
                 Player().set_last_daily_bonus_ticks(0);
                 Player().Set(FirstDayReward(), 0);
             },
         .pay =
             [](FaultSweep& test) {
                 // The bonus is claimed by the page's own button, so the page is part of what is
                 // tested here.
                 OpenDailyBonus();
                 test.Wait(0.5);
                 FaultSweep::Tap(FaultSweep::Opened<DailyBonusPage>(), "btn_confirm");
             },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(FirstDayReward())},
                                 {user_profile, "daily_bonus_count"}})(service);
             },
         .always_stored = true},
        {.name = "coupons",
         .prepare =
             [](FaultSweep& test) {
                 static int codes = 0;
                 // A new code for each pass, SWEEP1, SWEEP2 and so on: the counter is static,
                 // because the list of flows is built more than once.
                 CouponCode() = Format("SWEEP{0}", ++codes);
                 // The code is put in at the service, where it has to exist before the game asks
                 // for it.
                 test.Operator().AddCoupon({CouponCode(), {{static_cast<int>(ItemID::cash), kMailedGems}}});
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(CouponRedemption::Start(CouponCode())); },
         .stored = Columns({{user_inventory, Goods(ItemID::cash)}})},
        {.name = "gift_mail",
         .prepare =
             [](FaultSweep& test) {
                 // One gift waits.
                 BackEndAssistant::main().ReceiveAdminMail();
                 test.Wait(1);
                 // A pass that failed to collect leaves its gift in the mailbox. That gift then
                 // serves for this pass, and a second one beside it would double what is paid.
                 if (!Player().session.admin_mails.empty()) return;
                 backend::Operator desk = test.Operator();
                 desk.SendMail(desk.LastPlayer(),
                               {"Gift", "", {static_cast<int>(ItemID::cash), kMailedGems}});
                 // The gift was sent to the service, and the game learns of it only by asking
                 // again.
                 BackEndAssistant::main().ReceiveAdminMail();
                 test.Wait(1);
             },
         .pay = [](FaultSweep&) { MailAssistant::main().ReceiveAllAdminMail(); },
         .stored = Columns({{user_inventory, Goods(ItemID::cash)}})},
        {.name = "purchase_mail",
         .prepare =
             [](FaultSweep&) {
                 // The mailbox is replaced as a whole, so exactly one purchase waits, whatever the
                 // last pass left.
                 Player().set_shop_mails({kGemPack});
                 Save({PurchaseMailUpdate()});
             },
         .pay = [](FaultSweep&) { MailAssistant::main().ReceiveAllPurchaseMail(); },
         .stored =
             [](const TestService& service) {
                 // Each waiting product is one number in the column, so the count of figures is
                 // the count of mails: 1 before the claim and 0 after it.
                 return std::vector{Field(service, {user_inventory, Goods(ItemID::cash)}),
                                    static_cast<double>(Figures(service, user_mail, "shop").size())};
             }},
        {.name = "detail_upgrade",
         .prepare =
             [](FaultSweep&) {
                 AccessoryItem& ring = UpgradedRing();
                 // Three copies at level 2, the level for which RingUpgrade finds the row.
                 ring.set_real_count(3);
                 ring.set_level(2);
                 AccessoryUpgradeDesign& row = const_cast<AccessoryUpgradeDesign&>(*RingUpgrade());
                 // The chances are out of 10000, so this makes the upgrade certain and the outcome
                 // the same in each pass. It changes the shared row itself, and the row stays
                 // changed.
                 row.probability = 10000;
                 Player().Set(static_cast<ItemID>(row.item_id), row.item_count);
             },
         .pay = [](FaultSweep&) { EXPECT_EQ(TryUpgrade(UpgradedRing()), UpgradeTry::succeeded); },
         .stored =
             [](const TestService& service) {
                 // The ring's level and copies are read separately, from the two places of one
                 // text, beside the goods that were paid.
                 return Columns({{user_inventory, Goods(static_cast<ItemID>(RingUpgrade()->item_id))},
                                 {user_accessory, "r_3001001", 0},
                                 {user_accessory, "r_3001001", 1}})(service);
             },
         .always_stored = true},
        {.name = "nickname",
         .prepare =
             [](FaultSweep&) {
                 static int passes = 0;
                 // Sweep1, Sweep2 and so on: the reading compares the stored name with this one,
                 // so a name from an earlier pass reads as 0.
                 PassNickname() = Format("Sweep{0}", ++passes);
                 // Enough for two changes, so that one paid twice would show.
                 Player().Set(NicknamePrice().item, 2 * NicknamePrice().amount);
             },
         .pay =
             [](FaultSweep& test) {
                 OpenNickNameChange();
                 // The page is used directly below, so the pass stops here if it never opens.
                 ASSERT_TRUE(test.WaitUntil([] {
                     const auto* page = FaultSweep::Opened<NickNamePage>();
                     return page && page->state() == Page::State::Opened;
                 }));
                 NickNamePage& page = *FaultSweep::Opened<NickNamePage>();
                 // The text is put into the field itself, and then the page's button is tapped as
                 // a player would.
                 page.if_nickname->set_text(PassNickname());
                 FaultSweep::Tap(&page, "btn_change");
             },
         .stored =
             [](const TestService& service) {
                 return std::vector{Field(service, {user_inventory, Goods(NicknamePrice().item)}),
                                    service.StoredNickname() == PassNickname() ? 1.0 : 0.0};
             }},
        {.name = "raid_ticket",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 // One cube is one start, so the reading goes from 1 to 0 when the raid takes it.
                 Player().Set(ItemID::cube, 1);
             },
         .pay = StartRaid,
         .stored = Columns({{user_inventory, Goods(ItemID::cube)}})},
        {.name = "raid_result",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 ASSERT_TRUE(OpenRaidEntry(test));
                 // The page was opened only for the records it reads. StartRaid opens it again,
                 // once they have been set back.
                 UIAssistant::main().CloseAll();
                 HugeBossStatistic& record = FirstRaidRecord();
                 // Back to a raid that was never won, since the reading looks at the stored win as
                 // well as at the rewards.
                 record.set_win(false);
                 record.set_best_damage(0);
                 Save(user_hugeboss);
                 const HugeBossDesign& raid = FirstRaid();
                 Player().Set(raid.reward_id_01, 0);
                 Player().Set(raid.reward_id_02, 0);
                 // After the rewards, in case one of them is a cube: clearing it later would leave
                 // the raid without its ticket.
                 Player().Set(ItemID::cube, 1);
                 StartRaid(test);
                 ASSERT_TRUE(RaidUnderWay());
                 // Keeps the hero alive until `pay` decides the fight.
                 Session::current().rule->rir->hp = 1e300;
             },
         .pay =
             [](FaultSweep&) {
                 Monster& boss = *IRule::Current()->FirstTarget();
                 AbilityAssistant& ability = AbilityAssistant::main();
                 // Twice the boss's full hit points, so that one hit is enough whatever it has
                 // left. The former attack is kept and put back right after the hit, or later
                 // fights would be won at a blow.
                 const double attack = std::exchange(ability.base_attack, boss.ability.max_hp * 2);
                 boss.OnHit(AttackType::attack, AttackSubjectType::rir);
                 ability.base_attack = attack;
             },
         .stored =
             [](const TestService& service) {
                 const HugeBossDesign& raid = FirstRaid();
                 return Columns({{user_inventory, Goods(raid.reward_id_01)},
                                 {user_inventory, Goods(raid.reward_id_02)},
                                 {user_hugeboss, Format("win_{0}", raid.id)}})(service);
             },
         .time_away = true},

        WeaponFlow("weapon_levels", 19, LevelupPrices, LevelUp),
        WeaponFlow("weapon_limit_breaks", 20, MaxupPrices, MaxUp),
        {.name = "crystal_conversion",
         .prepare =
             [](FaultSweep&) {
                 HoldCopiesToConvert();
                 // What a batch costs and pays depends on the weapon, so this is asked for after
                 // the copies are in hand.
                 const Conversion conversion = ConversionOf(UpgradedWeapon(), 1);
                 HoldPrices({conversion.price, Price{}});
                 Player().Set(conversion.goods, 0);
                 // After HoldPrices, which empties the list. The crystals come last in the
                 // reading, behind the price, and start at 0.
                 WeaponGoods().push_back(conversion.goods);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ConvertCopies(UpgradedWeapon(), 1)); },
         .stored = WeaponAndGoods,
         .always_stored = true},
        {.name = "mech_stats",
         .prepare =
             [](FaultSweep&) {
                 OwnTheMech();
                 // Down to 0 before the price is asked for, since the price is that of the next
                 // level.
                 Player()[kMechStat].set_level(0);
                 const Price price = StatPrice(kMechStat);
                 Player().Set(price.item, price.amount);
                 // Level 0 is not queued on its own.
                 Save(user_zodo, TableParam().Set(Player()[kMechStat].key(), 0));
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(RaiseStat(kMechStat)); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(StatPrice(kMechStat).item)},
                                 {user_zodo, Player()[kMechStat].key()}})(service);
             },
         .always_stored = true},
        {.name = "mech_limit_breaks",
         .prepare =
             [](FaultSweep&) {
                 OwnTheMech();
                 ZodoMaxupItem& limit = Player().zodo_maxup_item();
                 limit.set_level(1);
                 const ZodoMaxUpDesign& row = limit.design();
                 // The row of the present limit names a stat and the level it must have. It is set
                 // to just that level, the least with which the step is open.
                 Player()[row.unlock_stat_id].set_level(row.unlock_stat_count);
                 // Read after the level has been set back to 1, because the price belongs to the
                 // row of that level.
                 const Price price = LimitBreakPrice();
                 Player().Set(price.item, price.amount);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(LimitBreak()); },
         .stored =
             [](const TestService& service) {
                 return Columns(
                     {{user_inventory, Goods(LimitBreakPrice().item)}, {user_zodo, "maxup_level"}})(service);
             },
         .always_stored = true},
        {.name = "store_products",
         .prepare =
             [](FaultSweep&) {
                 StoreAgrees();
                 // The pack may be bought only so often.
                 if (ShopItem* item = FindShopItem(kDrawPack)) item->set_purchased_count(0);
                 // Empties the mailbox, since a bought pack arrives there and the reading counts
                 // what is waiting.
                 Player().set_shop_mails({});
                 Save({user_shop, PurchaseMailUpdate()});
             },
         .pay = [](FaultSweep& test) { BuyInStore(test, [] { PurchasePage::ShowProduct(kDrawPack); }); },
         .stored =
             [](const TestService& service) {
                 // The receipt is the price and the mail is the goods: the two have to go up
                 // together.
                 return std::vector{Receipts(service),
                                    static_cast<double>(Figures(service, user_mail, "shop").size())};
             }},
        {.name = "store_passes",
         .prepare =
             [](FaultSweep&) {
                 StoreAgrees();
                 // The pass is owned once and for good, so each pass of the sweep has to take it
                 // away again before it can be bought.
                 Player().Set(kStorePass, false);
             },
         .pay = [](FaultSweep& test) { BuyInStore(test, [] { PurchasePage::ShowPass(kStorePass); }); },
         .stored =
             [](const TestService& service) {
                 // A pass is not mailed: what was bought is the mark in the shop's table, and it
                 // is read beside the receipt.
                 return std::vector{
                     Receipts(service),
                     Field(service, {user_shop, Format("s_{0}", static_cast<int>(kStorePass))})};
             }},
        TicketFlow(
            "defence_ticket", DefenceTicket, [](FaultSweep&) { OpenDefenceLevels(); },
            [](FaultSweep& test) {
                // Opening the page is part of the payment here, so a fault can also strike while
                // the entry is still reading.
                StartRun<DefenceLevelSelectPage, DefenceRule>(test, OpenFirstDefenceLevel);
            }),
        {.name = "defence_automatic",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 OpenDefenceLevels();
                 DefenceLevelSelectPage* page =
                     OpenEntry<DefenceLevelSelectPage>(test, OpenFirstDefenceLevel);
                 ASSERT_TRUE(page);
                 // An automatic run pays for what the player has reached before, so the level
                 // needs a best result that is not empty.
                 DefenceLevelSelectController::Chosen(*page)->set_best(5, 2);
                 Player().Set(DefenceSetting().ticket_id, DefenceSetting().ticket_count);
                 Player().Set(FirstDefenceLevel().reward_id_01, 0);
                 Player().Set(FirstDefenceLevel().reward_id_02, 0);
                 // The page was drawn before the record and the ticket were set. Setting it up
                 // again makes its buttons follow them.
                 page->controller().Setup(*page);
             },
         .pay = RunOnceAutomatically<DefenceLevelSelectPage>,
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(DefenceSetting().ticket_id)},
                                 {user_inventory, Goods(FirstDefenceLevel().reward_id_01)},
                                 {user_inventory, Goods(FirstDefenceLevel().reward_id_02)}})(service);
             },
         .time_away = true},
        ResultFlow(
            "defence_result",
            [](FaultSweep& test) {
                OpenDefenceLevels();
                DefenceLevelSelectPage* page = OpenEntry<DefenceLevelSelectPage>(test, OpenFirstDefenceLevel);
                ASSERT_TRUE(page);
                // The result keeps the better of the old and the new, so the old best goes to 0
                // and the run below is a new record each time.
                FirstDefenceRecord().set_best(0, 0);
                Player().Set(DefenceSetting().ticket_id, DefenceSetting().ticket_count);
                Player().Set(FirstDefenceLevel().reward_id_01, 0);
                Player().Set(FirstDefenceLevel().reward_id_02, 0);
                page->controller().Setup(*page);
                // The ticket is spent here, during the preparation, which is why the reading
                // leaves it out.
                TapStart<DefenceRule>(test, page);
            },
            [] {
                // Three kills in the first wave, and the second begun.
                DefenceStatistic& run = FirstDefenceRecord();
                const AbilityAssistant& ability = AbilityAssistant::main();
                run.current_kill = 3;
                run.current_wave = 2;
                // The amounts come from the same functions that pay in the game, so they include
                // the player's bonuses. Wave 2 has only begun, and so one wave is counted.
                run.kill_reward_count = ability.GetRewardDefenceKill(run.design(), 3);
                run.wave_reward_count = ability.GetRewardDefenceWave(run.design(), 1);
            },
            [](const TestService& service) {
                // The record is stored as one text for each level, and both of its fields are read
                // beside the two rewards.
                const std::string level = Format("st_{0}", FirstDefenceLevel().id);
                return Columns({{PlayerTable::user_inventory, Goods(FirstDefenceLevel().reward_id_01)},
                                {PlayerTable::user_inventory, Goods(FirstDefenceLevel().reward_id_02)},
                                {PlayerTable::user_defence, level, 0},
                                {PlayerTable::user_defence, level, 1}})(service);
            },
            true),
        TicketFlow(
            "agit_ticket", AgitTicket,
            [](FaultSweep& test) {
                // The page's first opening reads the agit's records, which a pass killed at its first request
                // could never answer: read before the pass, as after a restart the first pass would not.
                const RoutineHandle reading = BackEndAssistant::main().Start(LoadAgitRecords());
                // The pass is of no use if the records are not there, so it stops here when the
                // reading does not end.
                ASSERT_TRUE(test.WaitUntil([&reading] { return !reading.running(); }));
            },
            [](FaultSweep& test) { StartRun<BrotherAgitPage, BrotherAgitRule>(test, OpenBrotherAgit); }),
        {.name = "agit_automatic",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 BrotherAgitPage* page = OpenEntry<BrotherAgitPage>(test, OpenBrotherAgit);
                 ASSERT_TRUE(page);
                 // A stage whose three brothers have been beaten before, which is what the
                 // automatic run works from.
                 BrotherAgitController::Chosen(*page)->set_kill({true, true, true});
                 Player().Set(AgitTicket().item, AgitTicket().amount);
                 Player().Set(ItemID::accessory_upgrade, 0);
                 page->controller().Setup(*page);
             },
         .pay = RunOnceAutomatically<BrotherAgitPage>,
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(AgitTicket().item)},
                                 {user_inventory, Goods(ItemID::accessory_upgrade)}})(service);
             }},
        ResultFlow(
            "agit_result",
            [](FaultSweep& test) {
                BrotherAgitPage* page = OpenEntry<BrotherAgitPage>(test, OpenBrotherAgit);
                ASSERT_TRUE(page);
                // The flags are cleared so that the first brother counts as a new kill; the
                // reading looks at each of the three.
                Player().agit_sessions.Find(FirstAgitStage().id)->set_kill({false, false, false});
                Player().Set(AgitTicket().item, AgitTicket().amount);
                Player().Set(ItemID::accessory_upgrade, 0);
                page->controller().Setup(*page);
                TapStart<BrotherAgitRule>(test, page);
            },
            [] {
                // The first brother fell.
                auto& rule = dynamic_cast<BrotherAgitRule&>(*CurrentMode());
                rule.kill = {true, false, false};
                // Only the first brother's reward, to agree with the single flag set above.
                rule.reward_count = FirstAgitStage().monster_01.reward_count;
            },
            [](const TestService& service) {
                // The three fields are the three brothers, and after the result only the first
                // should have changed.
                const std::string stage = Format("st_{0}", FirstAgitStage().id);
                return Columns({{PlayerTable::user_inventory, Goods(ItemID::accessory_upgrade)},
                                {PlayerTable::user_agit, stage, 0},
                                {PlayerTable::user_agit, stage, 1},
                                {PlayerTable::user_agit, stage, 2}})(service);
            }),
        TicketFlow("den_ticket", DenTicket, {},
                   [](FaultSweep& test) {
                       StartRun<BrotherDungeonPage, BrotherDungeonRule>(test, OpenBrotherDungeon);
                   }),
        {.name = "den_automatic",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 BrotherDungeonPage* page = OpenEntry<BrotherDungeonPage>(test, OpenBrotherDungeon);
                 ASSERT_TRUE(page);
                 BrotherDungeonStatistic& record = Player().brother_dungeon_statistic();
                 // The automatic run replays the player's best, here 2 bosses and 8 brothers, so
                 // without these there would be nothing to replay.
                 record.set_best_boss_kill(2);
                 record.set_best_brother_kill(8);
                 Player().Set(DenTicket().item, DenTicket().amount);
                 ClearDenRewards();
                 page->controller().Setup(*page);
             },
         .pay =
             [](FaultSweep& test) {
                 // Set right before the tap, so that no other draw comes between: a pass repeated
                 // after a fault then wins exactly what the first one won.
                 Random::Shared() = Random(kDenSeed);
                 RunOnceAutomatically<BrotherDungeonPage>(test);
             },
         .stored = DenTicketAndRewards,
         .time_away = true},
        ResultFlow(
            "den_result",
            [](FaultSweep& test) {
                BrotherDungeonPage* page = OpenEntry<BrotherDungeonPage>(test, OpenBrotherDungeon);
                ASSERT_TRUE(page);
                BrotherDungeonStatistic& record = Player().brother_dungeon_statistic();
                // Both bests go to 0, so that the single boss and the single brother below are a
                // new record.
                record.set_best_boss_kill(0);
                record.set_best_brother_kill(0);
                Player().Set(DenTicket().item, DenTicket().amount);
                ClearDenRewards();
                page->controller().Setup(*page);
                TapStart<BrotherDungeonRule>(test, page);
            },
            [] {
                // A boss, then a brother.
                BrotherDungeonStatistic& run = BrotherDungeonRule::statistic();
                // Takes away what the fight has counted so far, and the rewards below are then the
                // whole of the run.
                run.Reset();
                // Rewards are added from the table's rows in order, first as a boss's kill and
                // then, with the last argument true, as a brother's.
                AddKillReward(run, *BrotherDungeonRow(0), false);
                AddKillReward(run, *BrotherDungeonRow(1), true);
                run.current_boss_kill = 1;
                run.current_brother_kill = 1;
            },
            [](const TestService& service) {
                std::vector<double> figures = DenRewards(service);
                figures.push_back(Field(service, {PlayerTable::user_brother, "best_boss"}));
                figures.push_back(Field(service, {PlayerTable::user_brother, "best_brother"}));
                return figures;
            },
            true),
        {.name = "raid_automatic",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 ASSERT_TRUE(OpenRaidEntry(test));
                 HugeBossStatistic& record = FirstRaidRecord();
                 // A best as large as the boss's hit points stands for a raid that was won, and
                 // the automatic run is worked out from it.
                 record.set_best_damage(record.boss_hp());
                 const HugeBossDesign& raid = FirstRaid();
                 Player().Set(raid.ticket_id, raid.ticket_count);
                 Player().Set(raid.reward_id_01, 0);
                 Player().Set(raid.reward_id_02, 0);
                 HugeBossLevelSelectPage& page = *FaultSweep::Opened<HugeBossLevelSelectPage>();
                 // The page is set up again, because it was opened before the record and the
                 // ticket were put in place.
                 page.controller().Setup(page);
             },
         .pay = RunOnceAutomatically<HugeBossLevelSelectPage>,
         .stored =
             [](const TestService& service) {
                 const HugeBossDesign& raid = FirstRaid();
                 return Columns({{user_inventory, Goods(raid.ticket_id)},
                                 {user_inventory, Goods(raid.reward_id_01)},
                                 {user_inventory, Goods(raid.reward_id_02)}})(service);
             },
         .time_away = true},
        ResultFlow(
            "damage_result",
            [](FaultSweep& test) {
                DamageDungeonPage* page = OpenEntry<DamageDungeonPage>(test, OpenDamageDungeon);
                ASSERT_TRUE(page);
                // After the entry has read the ranking, which keeps the best of an earlier pass.
                Player().set_best_damage(0);
                TapStart<DamageDungeonRule>(test, page);
            },
            [] { dynamic_cast<DamageDungeonRule&>(*CurrentMode()).accumulate_damage = kRunDamage; },
            Columns({{PlayerTable::user_ranking, std::string(kDamageRanking.column)}})),
        QuestFlow("quests", false),
        QuestFlow("quest_advertisements", true),
        {.name = "beginner_missions",
         .prepare =
             [](FaultSweep&) {
                 // Checked before the row is fetched, since there is none for step 0.
                 ASSERT_GT(NewbieStep(), 0) << "no beginner step pays goods for a count";
                 const NewbieDesign& row = NewbieRow();
                 NewbieItem& chain = Player().newbie_item();
                 chain.StartStep(row.id);
                 // Completes the step by reporting its whole count at once, as the search for it
                 // did.
                 chain.Validate(static_cast<NewbieType>(row.newbie_type), row.need_count, row.link_id);
                 Player().Set(ItemID{row.reward_id}, 0);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ClaimNewbieStep()); },
         .stored =
             [](const TestService& service) {
                 // The first figure of the "newbie" column is the chain's step, which moves on
                 // with the claim.
                 return Columns({{user_inventory, Goods(ItemID{NewbieRow().reward_id})},
                                 {user_quest, "newbie", 0}})(service);
             },
         .always_stored = true},
        {.name = "chapter_rewards",
         .prepare =
             [](FaultSweep& test) {
                 Read(test, LoadChapterRewards());
                 Player().set_real_stage(31);
                 // The mark is taken back after the records were read, or the reading would put
                 // the claimed state in again.
                 Player().set_chapter_reward(FirstChapter().id, false);
                 Player().Set(FirstChapter().reward_id, 0);
             },
         .pay = [](FaultSweep&) { ClaimChapterReward(FirstChapter()); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(FirstChapter().reward_id)},
                                 {user_chapter, Format("cr_{0}", FirstChapter().id)}})(service);
             },
         .always_stored = true},
        {.name = "challenges",
         .prepare =
             [](FaultSweep&) {
                 Player().set_weapon_grade(1);
                 // Back from claimed to under way. With the weapon grade at 1 the step's condition
                 // is met, and the claim is open again.
                 RecordOf(kChallenge).SetState(kChallengeStep, ChallengeState::playing);
                 Player().Set(ChallengeReward(), 0);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ClaimChallenge(kChallenge, kChallengeStep)); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(ChallengeReward())},
                                 {user_challengepass, "proficiency", 1}})(service);
             },
         .always_stored = true},
        {.name = "videos",
         .prepare =
             [](FaultSweep& test) {
                 Read(test, LoadVideos());
                 // Watched and not yet paid is the one state in which the reward can be claimed.
                 Video().set_watched(true);
                 Video().set_rewarded(false);
                 Player().Set(ItemID::cash, 0);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ClaimVideoReward(kVideo)); },
         .stored =
             Columns({{user_inventory, Goods(ItemID::cash)}, {user_youtube, Format("y_{0}", kVideo), 1}}),
         .always_stored = true},
        {.name = "damage_milestones",
         .prepare =
             [](FaultSweep& test) {
                 LeaveTheMode(test);
                 // The entry reads the milestones' records.
                 ASSERT_TRUE(OpenEntry<DamageDungeonPage>(test, OpenDamageDungeon));
                 // Just the milestone's damage, the least that reaches it. It is set after the
                 // page has opened, since the entry reads records from the service.
                 Player().set_best_damage(Milestone().damage);
                 Player().damage_dungeon_items.Find(kMilestone)->set_rewarded(false);
                 Player().Set(static_cast<ItemID>(Milestone().reward_id), 0);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ClaimMilestone(kMilestone)); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(static_cast<ItemID>(Milestone().reward_id))},
                                 {user_damagedungeon, Format("d_{0}", kMilestone)}})(service);
             },
         .always_stored = true},
        {.name = "summon_level_rewards",
         .prepare =
             [](FaultSweep&) {
                 GachaItem& track = WeaponTrack().item();
                 // The experience at which the second level starts, so the first level is complete
                 // and its reward is due.
                 track.set_exp(track.setting_designs()[1].start_count);
                 // The count says how many of the track's rewards were taken; at 0 the first
                 // level's is the next.
                 track.set_reward_count(0);
                 Player().Set(FirstTrackLevel().reward_id, 0);
                 Save(user_gacha);
             },
         .pay = [](FaultSweep&) { EXPECT_TRUE(ClaimLevelReward(WeaponTrack(), FirstTrackLevel().level)); },
         .stored =
             [](const TestService& service) {
                 return Columns({{user_inventory, Goods(FirstTrackLevel().reward_id)},
                                 {user_gacha, "reward_count"}})(service);
             },
         .always_stored = true},
        {.name = "weekly_bonus",
         .prepare =
             [](FaultSweep&) {
                 Player().set_weekly_bonus_count(0);
                 // With no earlier claim on record the day cannot count as already taken.
                 Player().set_last_weekly_bonus_ticks(0);
                 Player().Set(WeeklyReward(), 0);
             },
         .pay =
             [](FaultSweep& test) {
                 OpenWeeklyBonus();
                 test.Wait(0.5);
                 WeeklyBonusPage& page = *FaultSweep::Opened<WeeklyBonusPage>();
                 page.controller().OnClickDay(page, 1);
             },
         .stored = Columns({{user_inventory, Goods(WeeklyReward())}, {user_profile, "weekly_bonus_count"}}),
         .always_stored = true},
        {.name = "advertisement_products",
         .prepare =
             [](FaultSweep&) {
                 AdsFinish();
                 ShopItem& item = *FindShopItem(kAdsCashProduct);
                 item.set_purchased_count(0);
                 // Takes away the waiting time until the next advertisement, which the last pass
                 // has started.
                 item.set_next_time(std::nullopt);
                 Player().Set(ItemID::cash, 0);
                 Save(user_shop);
             },
         .pay = [](FaultSweep&) { BuyWithAd(kAdsCashProduct, AdPlace::shop); },
         .stored =
             Columns({{user_inventory, Goods(ItemID::cash)}, {user_shop, Format("s_{0}", kAdsCashProduct)}}),
         .always_stored = true},
        BuffFlow("free_buffs", true),
        BuffFlow("advertisement_buffs", false),
        {.name = "offline_earnings",
         .prepare =
             [](FaultSweep&) {
                 // One hour away from the game, saved up and not yet paid.
                 Player().set_acc_offline_bonus_ticks(kTicksPerHour);
                 Player().Set(ItemID::game_money, 0);
             },
         .pay =
             [](FaultSweep&) {
                 // Opening the page is the payment here: there is no button to tap.
                 OpenWith<OfflineEarningPage, OfflineEarningController>(SafeAreaType::front_safe_area);
             },
         .stored =
             [](const TestService& service) {
                 // What an hour earns is rolled: the sweep asks only whether it was paid, and the time spent.
                 const double gold = Field(service, {user_inventory, Goods(ItemID::game_money)});
                 const double time = Field(service, {user_profile, "acc_offline_bonus_ticks"});
                 // Less than the hour means that the saved time was used. It is not compared with
                 // 0, since new time may have been added by then.
                 return std::vector{gold > 0 ? 1.0 : 0.0, time < kTicksPerHour ? 1.0 : 0.0};
             },
         .always_stored = true},
    };
}

class PayingFlows : public FaultSweep, public testing::WithParamInterface<int> {};

// One test for each flow. The parameter is the flow's place in the list, so the list has to come
// out in the same order each time it is built.
TEST_P(PayingFlows, ThePriceAndTheGoodsAreStoredTogetherOrNotAtAllAndNeverTwice) {
    Sweep(Flows().at(GetParam()));
}

// Counts and names the tests from the list, before any of them runs. The flow's name becomes part
// of the test's name, so it has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Flows, PayingFlows, testing::Range(0, static_cast<int>(Flows().size())),
                         [](const testing::TestParamInfo<int>& flow) { return Flows().at(flow.param).name; });

}  // namespace
}  // namespace ember
