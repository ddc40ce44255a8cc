#pragma once

#include <string>
#include <vector>

#include "platform/service/server_response.h"

namespace ember::platform {

struct GrantedItem {
    int goods_id = 0;
    double count = 0;
    std::string mail_inDate;  // The mail that carried it; empty for a coupon's item.
};

// Goods that the service handed out for mail or a coupon. It goes on owing them (see
// calls::GetOpenGrants) until the transaction that saves them names the id in its Redemptions.
struct Grant {
    std::string id;
    std::vector<GrantedItem> items;
};

// The grants in an answer to ReceivePost, ReceiveAllPosts, UseCoupon or GetOpenGrants.
std::vector<Grant> ReadGrants(const ServerResponse& response);

}  // namespace ember::platform
