/*
 * Fills atlases with more pictures than they may keep and checks which survive, how far the atlas
 * grows and whether its pages settle. A picture counts as in use through being added or found
 * again in later frames.
 */
#include "engine/render/pixels/atlas.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

AtlasKey Key(std::uint64_t number) {
    return {AtlasKey::Kind::kSprite, number};
}

TEST(AtlasTest, EndlessNewPicturesStayWithinBoundsAndSpareWhatIsOnScreen) {
    Atlas atlas(128);
    atlas.Add(Key(0), Pixmap(10, 12, 0xff123456));
    for (std::uint32_t frame = 1; frame <= 500; ++frame) {
        atlas.BeginFrame();
        const AtlasRegion* kept = atlas.Find(Key(0));
        ASSERT_NE(kept, nullptr);
        atlas.Add(Key(frame), Pixmap(5 + frame % 13, 4 + frame % 17, frame));
        // The region was found before the Add, so it must stay valid through it, pixels included.
        ASSERT_EQ(kept->texture->pixmap.Cropped(kept->box).pixels, Pixmap(10, 12, 0xff123456).pixels);
        ASSERT_LE(atlas.page_count(), 2u);
    }
    EXPECT_EQ(atlas.Find(Key(1)), nullptr);
}

TEST(AtlasTest, AScreenThatNeedsSeveralPagesIsNotRepackedEveryFrame) {
    Atlas atlas(128);
    const auto draw = [&] {
        atlas.BeginFrame();
        // These hold 38400 pixels, more than two squares of 128 by 128 can take.
        for (int i = 0; i < 150; ++i) atlas.Add(Key(i), Pixmap(16, 16));
        return atlas.Find(Key(0))->texture->id;
    };
    draw();
    const std::uint64_t settled = draw();
    EXPECT_GT(atlas.page_count(), 2u);
    EXPECT_EQ(draw(), settled);
}

TEST(AtlasTest, OldLargePicturesAreDroppedFirst) {
    Atlas atlas;
    for (int i = 0; i < 20; ++i) {
        atlas.BeginFrame();
        atlas.Add(Key(i), Pixmap(1000, 1000));
    }
    // At four bytes a pixel, all twenty would need 80 million bytes, about twice this limit.
    EXPECT_LT(atlas.bytes(), 40u << 20);
    EXPECT_EQ(atlas.Find(Key(5)), nullptr);
    EXPECT_NE(atlas.Find(Key(15)), nullptr);
}

}  // namespace
}  // namespace ember
