/*
 * Reads grants from either of two answer shapes: a body that is itself one grant, or rows with a
 * grant each. ReadGrant serves both.
 */
#include "platform/service/grant.h"

namespace ember::platform {
namespace {

Grant ReadGrant(const Row& body) {
    Grant grant{.id = TextOf(body, "grantId")};
    // Entries of both lists end up in one items vector; an absent list is skipped.
    for (const char* member : {"postItems", "itemObject"}) {
        const TypedColumn* entries = FindColumn(body, member);
        if (!entries) continue;
        for (const TypedColumn& entry : entries->list()) {
            // An entry without an item is kept with goods_id 0.
            const TypedColumn* item = FindColumn(entry.map(), "item");
            grant.items.push_back({.goods_id = item ? IntOf(item->map(), "goods_id") : 0,
                                   .count = DoubleOf(entry.map(), "itemCount"),
                                   .mail_inDate = TextOf(entry.map(), "inDate")});
        }
    }
    return grant;
}

}  // namespace

std::vector<Grant> ReadGrants(const ServerResponse& response) {
    if (response.body().contains("grantId")) return {ReadGrant(response.body())};
    std::vector<Grant> grants;
    for (const Row& row : response.Rows()) grants.push_back(ReadGrant(row));
    return grants;
}

}  // namespace ember::platform
