/*
 * Checks that goods from mail, coupons and store receipts reach a player once, even when answers
 * are lost, the game restarts or the account is withdrawn. Receiving mail or using a coupon yields
 * a grant, which stays owed until a Transaction names its id beside the rows that hold the goods;
 * a receipt is validated first and redeemed by such a Transaction too. Calling Guest again with
 * the same name stands for a later run of that player, which is how the tests tell a repeat within
 * one run from a new delivery.
 */
#include "platform/service/grant.h"
#include "platform/service/receipt.h"
#include "tests/service/service_fixture.h"

namespace ember {
namespace {

using platform::ReadGrants;
using platform::ReceiptVerdict;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<Row> Mailbox(TestPlayer& player) {
    return player.Ask(calls::GetPostList(50)).Rows("fromAdmin");
}

// Failures come back as verdicts too, so a test can compare a refusal and a lost connection in the
// same way.
ReceiptVerdict Validate(TestPlayer& player, const std::string& receipt) {
    return ReadReceiptVerdict(player.Ask(calls::ValidateReceipt(platform::StoreKind::Google, receipt, "")));
}

TEST_P(ServiceTest, MailIsReceivedOnceByItsOwnerUntilItExpires) {
    TestPlayer& ann = Guest("Ann");
    TestPlayer& bob = Guest("Bob");
    desk_->SendMail("Ann", {"Sorry", "For the wait", {1, 300}, kTicksPerDay});
    // The post was sent with a life of one day and expires on 2 January 2030, so the test's clock
    // starts at midnight on 1 January. The goods {1, 300} come back as the text "1" and the number
    // 300.
    const Row post = Mailbox(ann).at(0);
    EXPECT_EQ(post.at("title"), "Sorry");
    EXPECT_EQ(post.at("expirationDate"), "2030-01-02T00:00:00.000Z");
    EXPECT_EQ(post.at("itemCount"), 300);
    EXPECT_EQ(post.at("item").map().at("goods_id"), "1");

    const auto receive = calls::ReceivePost(post.at("inDate").text());
    // Bob tries before Ann has taken the post, so his 404 comes from its not being his and not
    // from its being gone.
    EXPECT_EQ(bob.Status(receive), 404);
    EXPECT_EQ(ReadGrants(ann.Ask(receive)).at(0).items.at(0).count, 300);
    EXPECT_EQ(ann.Status(receive), 404);

    // After an hour the post that lives for a minute has expired, which leaves two of the three.
    // Ann then takes hers, and Bob's two remain, since mail to all is received by each player
    // separately.
    for (const Ticks life : {kTicksPerMinute, kTicksPerDay, kTicksPerDay})
        desk_->SendMailToAll({"", "", {2, 1}, life});
    now_ += kTicksPerHour;
    EXPECT_THAT(ReadGrants(ann.Ask(calls::ReceiveAllPosts())).at(0).items, SizeIs(2));
    EXPECT_THAT(ReadGrants(ann.Ask(calls::ReceiveAllPosts())), IsEmpty());
    EXPECT_THAT(Mailbox(bob), SizeIs(2));
}

TEST_P(ServiceTest, ACouponPaysEachPlayerOnceEvenWhenItsAnswerIsLost) {
    TestPlayer& ann = Guest("Ann");
    // The coupon is used up at the service before the client hears of it, so the repeated request
    // has to bring the same grant again and not the 409 that a new use gets below.
    ann.faults.Inject(Fault::drop_answer, 0, 2);
    const auto items = ReadGrants(ann.Ask(calls::UseCoupon("WELCOME"))).at(0).items;
    ASSERT_THAT(items, SizeIs(2));
    EXPECT_EQ(items[1].goods_id, 2);
    EXPECT_EQ(items[1].count, 1.5);
    EXPECT_EQ(ann.Status(calls::UseCoupon("WELCOME")), 409);
    // No save has confirmed the grant yet, but the run that was handed it is not offered it a
    // second time. A later run would be, as the test of owed goods shows.
    EXPECT_THAT(ReadGrants(ann.Ask(calls::GetOpenGrants())), IsEmpty());
    EXPECT_EQ(Guest("Bob").Status(calls::UseCoupon("WELCOME")), 200);
    // The code is taken as typed: a leading space makes it an unknown one. Unusable codes give
    // 404, while one already used by this player gives 409.
    for (const char* code : {"OLD", " WELCOME", "nope"})
        EXPECT_EQ(ann.Status(calls::UseCoupon(code)), 404) << code;
}

TEST_P(ServiceTest, ACouponPaysAnIdentityOrAGuestOnceAlsoAfterAWithdrawal) {
    // The same address stands for the same identity on any device. The status tells what happened
    // to the account: 201 when it is created, 200 when an existing one is signed in to.
    const auto sign_up = [&](TestPlayer& game) {
        const std::string token = game.Ask(calls::SandboxIdentity(platform::FederationType::Google,
                                                                  "ann@example.org", "correct horse"))
                                      .Text("token");
        return game.Status(calls::AuthorizeFederation(token, platform::FederationType::Google, "GOOGLE"));
    };
    TestPlayer& first = Device();
    ASSERT_EQ(sign_up(first), 201);
    EXPECT_EQ(first.Status(calls::UseCoupon("WELCOME")), 200);
    EXPECT_TRUE(first.Ask(calls::Withdraw("")).IsSuccess());
    TestPlayer& again = Device();
    ASSERT_EQ(sign_up(again), 201);
    // The account is new, as the 201 shows, but the coupon's use is remembered for the identity
    // and outlives the withdrawn player.
    EXPECT_EQ(again.Status(calls::UseCoupon("WELCOME")), 409);

    TestPlayer& bob = Guest("Bob");
    EXPECT_EQ(bob.Status(calls::UseCoupon("WELCOME")), 200);
    EXPECT_TRUE(bob.Ask(calls::Withdraw("")).IsSuccess());
    EXPECT_EQ(Guest("Bob").Status(calls::UseCoupon("WELCOME")), 409);
    // Another guest is still paid, so Bob's refusal is tied to him and not to guests as such.
    EXPECT_EQ(Guest("Cat").Status(calls::UseCoupon("WELCOME")), 200);

    // A guest linked to an identity stops being a way in once the identity signs in; signing up as that guest
    // again does not pay again either.
    TestPlayer& dan = Guest("Dan");
    EXPECT_EQ(dan.Status(calls::UseCoupon("WELCOME")), 200);
    const auto identity = [](TestPlayer& game) {
        return game
            .Ask(calls::SandboxIdentity(platform::FederationType::Google, "dan@example.org", "correct horse"))
            .Text("token");
    };
    EXPECT_EQ(dan.Status(calls::ChangeCustomToFederation(identity(dan), platform::FederationType::Google)),
              204);
    TestPlayer& tablet = Device();
    EXPECT_EQ(tablet.Status(
                  calls::AuthorizeFederation(identity(tablet), platform::FederationType::Google, "GOOGLE")),
              200);
    TestPlayer& new_dan = Device();
    // A 201 here means that the old guest name no longer leads to the linked account and starts a
    // new one. Without a memory of the guest's own use, this would be a way to be paid twice.
    EXPECT_EQ(new_dan.Status(calls::GuestSignUp("Dan", "secret of Dan", "SignUp")), 201);
    EXPECT_EQ(new_dan.Status(calls::UseCoupon("WELCOME")), 409);
}

TEST_P(ServiceTest, GoodsStayOwedUntilTheSaveThatHoldsThem) {
    TestPlayer& first_run = Guest("Ann");
    desk_->SendMail("Ann", {.goods = {1, 300}});
    // The service takes the mail but its answer never arrives, as if the game had ended at that
    // moment: the goods have left the mailbox and are in no save.
    first_run.faults.Inject(Fault::drop_answer);
    EXPECT_TRUE(first_run.Ask(calls::ReceiveAllPosts()).IsUnanswered());

    TestPlayer& second_run = Guest("Ann");
    const auto owed = ReadGrants(second_run.Ask(calls::GetOpenGrants()));
    ASSERT_THAT(owed, SizeIs(1));
    EXPECT_EQ(owed[0].items.at(0).count, 300);
    // Knowing the id of a grant is not enough: Bob cannot close one that is owed to Ann.
    EXPECT_EQ(Guest("Bob").Status(calls::Transaction({}, {.grants = {owed[0].id}})), 404);

    TestPlayer& third_run = Guest("Ann");
    // The second run only looked at the grant and saved nothing, so it is still owed.
    EXPECT_THAT(ReadGrants(third_run.Ask(calls::GetOpenGrants())), SizeIs(1));
    const auto delivery = third_run.Change("user_inventory", {{"i_1", 300}});
    // A later write of the same run carries it again until one is confirmed.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(third_run.Status(calls::Transaction({delivery}, {.grants = {owed[0].id}})), 204);
    TestPlayer& fourth_run = Guest("Ann");
    EXPECT_THAT(ReadGrants(fourth_run.Ask(calls::GetOpenGrants())), IsEmpty());
    // The same request that could be repeated within the third run is refused in a new one,
    // because the grant is closed and its goods are already in a save.
    EXPECT_EQ(fourth_run.Status(calls::Transaction({delivery}, {.grants = {owed[0].id}})), 404);
}

TEST_P(ServiceTest, AReceiptIsValidUntilTheSaveThatDeliversIt) {
    TestPlayer& ann = Guest("Ann");
    TestPlayer& bob = Guest("Bob");
    const std::string receipt = platform::MakeSandboxReceipt("gems.small", "order-1");
    EXPECT_EQ(Validate(ann, receipt), ReceiptVerdict::valid);
    // Ann's validation has tied the order to her, so the same receipt is refused to Bob. The order
    // number is what counts: naming another product under "order-1" does not make a new purchase.
    EXPECT_EQ(Validate(bob, receipt), ReceiptVerdict::rejected);
    EXPECT_EQ(Validate(ann, platform::MakeSandboxReceipt("gems.large", "order-1")), ReceiptVerdict::rejected);
    EXPECT_EQ(Validate(ann, "junk"), ReceiptVerdict::rejected);
    EXPECT_EQ(bob.Status(calls::Transaction({}, {.receipts = {receipt}})), 422);

    const auto delivery = ann.Change("user_mail", {{"shop", std::vector{5}}});
    // One bad receipt fails the whole transaction. The good one beside it must not be used up, or
    // Ann would lose a purchase that was never delivered, hence the check that it is still valid.
    EXPECT_EQ(ann.Status(calls::Transaction({delivery}, {.receipts = {receipt, "junk"}})), 422);
    EXPECT_EQ(Validate(ann, receipt), ReceiptVerdict::valid);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ann.Status(calls::Transaction({delivery}, {.receipts = {receipt}})), 204);
    EXPECT_EQ(Validate(ann, receipt), ReceiptVerdict::already_redeemed);
    // Delivered, it is not delivered again by a later run.
    TestPlayer& later = Guest("Ann");
    EXPECT_EQ(later.Status(calls::Transaction({delivery}, {.receipts = {receipt}})), 409);

    later.Ask(calls::Withdraw(""));
    // The order stays with the withdrawn account, so signing up again under the same name does not
    // free the receipt.
    EXPECT_EQ(Validate(Guest("Ann"), receipt), ReceiptVerdict::rejected);
    bob.faults.Inject(Fault::offline);
    // Being offline has a verdict of its own, so that a purchase is not taken for refused when
    // nobody has judged it.
    EXPECT_EQ(Validate(bob, receipt), ReceiptVerdict::unanswered);
}

}  // namespace
}  // namespace ember
