/*
 * Turns the operators' posts in a service answer into mails of the player's session, and works out
 * when to ask again. Each post is parsed whole before it is added, so a half-read mail does not
 * reach the session.
 */
#include "game/server/admin_mail.h"

#include "base/log.h"
#include "game/items/admin_mail_item.h"
#include "game/server/current_user.h"
#include "game/server/row.h"

namespace ember {
namespace {

AdminMailItem ReadPost(const Row& post) {
    AdminMailItem mail;
    mail.indate = post.At("inDate").Text();
    mail.title = post.At("title").Text();
    mail.content = post.At("content").Text();
    const std::optional<Ticks> expiry = TryParseTime(post.At("expirationDate").Text());
    // Thrown as BadColumn because that is the one type ReadAdminMails catches; another type would
    // end the whole list instead of this post.
    if (!expiry) throw BadColumn("expirationDate is not a date");
    mail.expiration_date = *expiry;
    // A count that is neither a number nor a text keeps the mail, with nothing counted.
    if (const TypedColumn* count = post.Find("itemCount")) mail.item_count = count->ToDouble().value_or(0);
    mail.item_id = Row(post.At("item").Map()).At("goods_id").Int();
    return mail;
}

}  // namespace

void ReadAdminMails(CurrentUser& user, const platform::ServerResponse& post_list) {
    for (const platform::Row& post : post_list.Rows("fromAdmin")) {
        try {
            const AdminMailItem mail = ReadPost(post);
            user.session.admin_mails.GetOrCreate(mail.indate, mail);
        } catch (const BadColumn& problem) {
            LogWarning("Skipped a mail: {}", problem.what());
        }
    }
}

Ticks NextMailPoll(Ticks now_local) {
    constexpr Ticks kFirstPoll = kTicksPerMinute;
    constexpr Ticks kSecondPoll = 31 * kTicksPerMinute;
    const Ticks into_hour = now_local % kTicksPerHour;
    // Goes back to the start of the hour but keeps the fraction of the second. A time of 10:20
    // gives 10:31, and 10:40 gives 11:01.
    const Ticks hour = now_local - into_hour + now_local % kTicksPerSecond;
    return hour + (into_hour >= kSecondPoll ? kTicksPerHour + kFirstPoll : kSecondPoll);
}

}  // namespace ember
