/*
 * Keeps a video's watched and rewarded flags and, on each change, queues both together as one
 * user_youtube value, so setting either flag also writes the current state of the other.
 */
#include "game/items/youtube_item.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/server/current_user.h"

namespace ember {

const YoutubeDesign& YoutubeItem::design() const {
    return ChartAssistant::main().youtube.At(id);
}

void YoutubeItem::set_watched(bool watched) {
    watched_ = watched;
    Queue();
}

void YoutubeItem::set_rewarded(bool rewarded) {
    rewarded_ = rewarded;
    Queue();
}

void YoutubeItem::Queue() const {
    CurrentUser::main().Queue(PlayerTable::user_youtube, id, Format("y_{0}", id),
                              Format("{0},{1}", *watched_, *rewarded_));
}

}  // namespace ember
