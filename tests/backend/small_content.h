/*
 * Fills a folder with four small CSV files, each with a header line, for a test's service to load.
 */
#pragma once

#include "base/files.h"

namespace ember {

// Just enough content for the service to publish.
inline void WriteSmallContent(const std::filesystem::path& folder) {
    // The quotes keep the comma of the first name inside its field, so that row still has two
    // fields.
    WriteFile(folder / "tables/goods.csv", "goods_id,name\n1,\"gem, cut\"\n2,gold\n");
    WriteFile(folder / "tables/rank_ui.csv", "link_goods_id,Rank_min,Rank_max\n501,1,1\n502,2,50\n");
    WriteFile(folder / "cards/box.csv", "link_kind_value,count,weight\n1101,1,7.5\n1102,3,2.5\n1103,1,0\n");
    WriteFile(folder / "service/coupons.csv",
              "code,goods_id,count,expires\nWELCOME,1,500,\nWELCOME,2,1.5,\nOLD,1,5,2020-01-01 00:00:00\n");
}

}  // namespace ember
