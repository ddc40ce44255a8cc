#include "tests/game/support/fault_sweep.h"

#include <algorithm>

#include "base/format.h"
#include "game/core/true_time.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "platform/platform.h"

namespace ember {
namespace {

// Longer than the gateway's pause between two resends, and than a delayed request's lateness.
constexpr double kLongestSettle = 60;
// Long enough for a flow that asks the service before it pays, such as a draw.
constexpr double kPassSeconds = 3;

// A stored column of the profile that holds a time.
std::optional<Ticks> StoredTicks(const TestService& service, const std::string& column) {
    const std::string stored = service.Stored(PlayerTable::user_profile, column);
    if (stored == "null") return std::nullopt;
    return std::stoll(stored);
}

std::vector<PlayerTable> AllTables() {
    std::vector<PlayerTable> tables;
    for (const auto& [table, name] : EnumNames(PlayerTable{})) tables.push_back(table);
    return tables;
}

}  // namespace

void FaultSweep::Settle() {
    const auto owed = [] {
        return BackEndAssistant::main().HasUnconfirmedChanges() ||
               !platform::Current().store->Pending().empty();
    };
    for (double waited = 0; waited < kLongestSettle && owed(); waited += 1) Skip(1);
    EXPECT_FALSE(BackEndAssistant::main().HasUnconfirmedChanges()) << "the service never confirmed";
    EXPECT_TRUE(platform::Current().store->Pending().empty()) << "a store purchase was never delivered";
}

void FaultSweep::SettleOwedGoods() {
    // The sign-in asks for them, and they are credited a few frames after it has ended. This asks once more;
    // the two go out in order, so this one ends after the sign-in's.
    const RoutineHandle owed = MailAssistant::main().SettleEarlierGrants();
    EXPECT_TRUE(WaitUntil([&owed] { return !owed.running(); }, kLongestSettle))
        << "the service never answered";
    Settle();
}

std::vector<double> FaultSweep::Ready(const PayingFlow& flow) {
    UIAssistant::main().CloseAll();
    // Goods still owed from a killed pass, credited during this one, would look like a second payment.
    SettleOwedGoods();
    flow.prepare(*this);
    // A start credits the time since the stored save, which must then be known.
    CurrentUser::main().set_last_save(TrueTime::NowLocal());
    credited_ = 0;
    std::vector<RowUpdate> everything;
    for (const PlayerTable table : AllTables()) {
        if (BackEndAssistant::main().indates.contains(table)) everything.emplace_back(table);
    }
    Save(std::move(everything));
    Settle();
    away_when_ready_ = StoredTimeAway();
    return Stored(flow);
}

std::vector<double> FaultSweep::Stored(const PayingFlow& flow) const {
    std::vector<double> figures = flow.stored(*this);
    // Whether the pass has paid it: how much depends on how long a live run went on while the sweep waited.
    if (flow.time_away) figures.push_back(StoredTimeAway() - credited_ > away_when_ready_ ? 1 : 0);
    return figures;
}

Ticks FaultSweep::StoredTimeAway() const {
    return StoredTicks(*this, "acc_offline_bonus_ticks").value_or(0);
}

void FaultSweep::RestartCrediting() {
    // The start stores the credit and the new save time together, so the save time moves by what it credited.
    const std::optional<Ticks> saved = StoredTicks(*this, "last_save");
    ASSERT_TRUE(saved) << "the pass was readied without a stored save";
    Restart();
    SettleOwedGoods();
    credited_ += StoredTicks(*this, "last_save").value_or(*saved) - *saved;
}

void FaultSweep::Sweep(const PayingFlow& flow) {
    SCOPED_TRACE(flow.name);
    const std::vector<double> first = Ready(flow);
    const int sent_before = line().sent();
    flow.pay(*this);
    Skip(kPassSeconds);
    Settle();
    const int requests = line().sent() - sent_before;
    const std::vector<double> paid = Stored(flow);
    ASSERT_EQ(paid.size(), first.size());
    ASSERT_NE(paid, first) << "the flow stored nothing when nothing failed";
    ASSERT_GT(requests, 0);
    // What one pass changes. A pass may start from more than the first did (copies won before, say), and ends
    // with exactly one pass more or nothing more.
    std::vector<double> pass(first.size());
    for (std::size_t i = 0; i < first.size(); ++i) pass[i] = paid[i] - first[i];

    const auto expect_whole = [&](const std::vector<double>& before, const std::string& when,
                                  bool must_be_stored) {
        std::vector<double> after = before;
        for (std::size_t i = 0; i < after.size(); ++i) after[i] += pass[i];
        const std::vector<double> now = Stored(flow);
        if (must_be_stored) {
            EXPECT_EQ(now, after) << when << ": the pass was paid on the device and never stored whole";
            return;
        }
        EXPECT_TRUE(now == before || now == after)
            << when << ": " << testing::PrintToString(now) << " is neither the state before the pass, "
            << testing::PrintToString(before) << ", nor the one after it, " << testing::PrintToString(after);
    };
    for (const Fault fault : kEveryFault) {
        for (int spoilt = 0; spoilt < requests; ++spoilt) {
            const std::string when =
                Format("request {0} of {1} met fault {2}", spoilt + 1, requests, static_cast<int>(fault));
            const std::vector<double> before = Ready(flow);
            line().Inject(fault, spoilt, 1);
            flow.pay(*this);
            Skip(std::max(kPassSeconds, flow.pass_seconds));
            Settle();
            line().Inject(Fault::none);
            expect_whole(before, when, flow.always_stored);
        }
    }
    // Killed at every point of the pass: after each request in turn, those that follow are lost, or their
    // answers are. What the service holds is judged as the kill left it, and again once the game has started
    // again and sent what it still owed: a store purchase, which is paid before the service hears of it, is
    // delivered then.
    for (const Fault fault : {Fault::drop_request, Fault::drop_answer}) {
        for (int answered = 0; answered < requests; ++answered) {
            const std::string when = Format("killed after {0} of {1} requests, the rest meeting fault {2}",
                                            answered, requests, static_cast<int>(fault));
            const std::vector<double> before = Ready(flow);
            line().Inject(fault, answered);
            flow.pay(*this);
            Skip(kPassSeconds);
            RestartCrediting();
            expect_whole(before, when, false);
            Skip(kPassSeconds);
            Settle();
            expect_whole(before, when + ", once started again", false);
        }
    }
}

}  // namespace ember
