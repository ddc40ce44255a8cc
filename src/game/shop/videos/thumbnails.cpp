/*
 * Fetches the videos' pictures and turns them into sprites. RequestThumbnail starts a download,
 * Arrive stores its result in the video's item and raises ThumbnailArrived, and FindThumbnail then
 * serves the sprite. The item holds the picture and the downloading flag, while the sprite library
 * holds the sprite under a name made from the id.
 */
#include "game/shop/videos/thumbnails.h"

#include "base/format.h"
#include "engine/render/sprite_library.h"
#include "game/items/youtube_item.h"
#include "game/server/current_user.h"
#include "platform/platform.h"

namespace ember {
namespace {

// 480 pixels across.
constexpr double kThumbnailScale = 0.46875;

std::string SpriteName(int video_id) {
    return Format("video_thumbnail_{0}", video_id);
}

YoutubeItem* Find(int video_id) {
    return CurrentUser::main().youtube_inventory.Find(video_id);
}

void Arrive(int video_id, platform::PictureDownloads::Picture picture) {
    // Looked up again: the player may have signed in anew meanwhile.
    YoutubeItem* video = Find(video_id);
    if (!video) return;
    // Cleared before the signal, because listeners read it to choose between a spinner and an
    // empty frame.
    video->downloading = false;
    // A picture that the library cannot turn into a sprite is not kept, so a later request
    // downloads it again.
    if (picture && SpriteLibrary::main().AddPicture(SpriteName(video_id), *picture)) {
        video->thumbnail = std::move(picture);
    } else {
        LogInfo("The picture of video {} could not be had", video_id);
    }
    ThumbnailArrived().Raise(video_id);
}

}  // namespace

const Sprite* FindThumbnail(int video_id) {
    const YoutubeItem* video = Find(video_id);
    if (!video || !video->thumbnail) return nullptr;
    SpriteLibrary& sprites = SpriteLibrary::main();
    const Sprite* sprite = sprites.Find(SpriteName(video_id));
    // If the library no longer has the sprite, it is made again from the kept picture, without a
    // download.
    return sprite ? sprite : sprites.AddPicture(SpriteName(video_id), *video->thumbnail);
}

const Sprite* RequestThumbnail(int video_id) {
    if (const Sprite* sprite = FindThumbnail(video_id)) return sprite;
    YoutubeItem* video = Find(video_id);
    if (!video || video->downloading) return nullptr;
    // Set before the call, so that an answer arriving during Download would not have its cleared
    // flag overwritten.
    video->downloading = true;
    platform::Current().pictures.Download(video->design().thumbnail_url,
                                          [video_id](auto picture) { Arrive(video_id, std::move(picture)); });
    return nullptr;
}

platform::PictureDownloads::Picture DrawnThumbnail(const std::string& address) {
    // For ".../intro.png" this gives "intro.png", and the sprite looked up is "video_intro".
    // Without a slash, rfind gives npos, which plus 1 is 0, so the whole text is the file name.
    const std::string file = address.substr(address.rfind('/') + 1);
    const Sprite* drawing = SpriteLibrary::main().Find("video_" + file.substr(0, file.rfind('.')));
    if (!drawing) return std::nullopt;
    return drawing->rasterise(kThumbnailScale).EncodePng();
}

void DrawThumbnails() {
    platform::Current().pictures.set_source(
        [](const std::string& address, const std::atomic<bool>&) { return DrawnThumbnail(address); }, true);
}

// Built on the first call, so subscribers do not depend on the order in which files are
// initialised.
Signal<int>& ThumbnailArrived() {
    static Signal<int> arrived;
    return arrived;
}

}  // namespace ember
