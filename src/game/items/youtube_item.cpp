#include "game/items/youtube_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"

namespace ember {

const YoutubeDesign& YoutubeItem::design() const {
    return ChartAssistant::main().youtube.At(id);
}

TableParam YoutubeItem::param() const {
    return {{Format("y_{0}", id), Format("{0},{1}", watched, rewarded)}};
}

}  // namespace ember
