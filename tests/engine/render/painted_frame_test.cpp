#include "base/random.h"
#include "engine/render/pixels/software_rasteriser.h"
#include "tests/engine/render/stage.h"

namespace ember {
namespace {

class PaintedFrameTest : public Stage {
protected:
    PaintedFrameTest() {
        // Opaque but for a clear band along the bottom, the second large enough to be a picture of its own.
        WriteFile(folder.path() / "art/banded.xml", R"(<sheet atlas="banded">
            <sprite name="banded" size="90 160"><rect width="90" height="140" fill="#2e2a52"/></sprite>
            <sprite name="banded_large" size="400 400"><rect width="400" height="350" fill="#2e2a52"/></sprite>
          </sheet>)");
        SpriteLibrary::main().Load(folder.path());
    }

    std::span<const PixelBox> PaintNext() {
        engine.Draw();
        return frame.Paint(engine.draw_list(), Screen::main().width(), Screen::main().height());
    }

    static long AreaOf(std::span<const PixelBox> boxes) {
        long area = 0;
        for (const PixelBox& box : boxes) area += box.width * box.height;
        return area;
    }

    PaintedFrame frame;
};

TEST_F(PaintedFrameTest, EveryFrameMatchesOnePaintedWhole) {
    // Sprites that glide, turn, stretch and fade across the tiles' edges, over a backdrop that stays.
    Show([](const Painter& painter) { painter.DrawSprite(Art("quarters"), {{-45, -80}, {45, 80}}); });
    Random random(7);
    std::vector<Object*> movers;
    Object* panel = nullptr;
    for (int i = 0; i < 12; ++i) {
        if (i == 6) {
            // An opaque panel hides what came before it wherever it covers whole tiles, and so do the
            // opaque parts of a picture with a clear band.
            panel = &Show([](const Painter& painter) {
                         painter.DrawRect({{-40, -30}, {25, 50}}, {Color::Rgb(0x2e2a52)});
                         painter.DrawSprite(Art("white"), {{-10, -75}, {41, 40}});
                         painter.DrawSprite(Art("banded"), {{-45, -10}, {0, 70}});
                     }).object();
        }
        const bool smooth = i % 2 == 0;
        Sketch& sketch = Show([smooth, i](const Painter& painter) {
            const Painter& used = smooth ? painter.Smooth() : painter;
            const Rect rect{{-9.5, -6}, {9.5 + i, 7}};
            i % 3 == 0 ? used.DrawSliced(Art("frame"), rect, {Color().WithAlpha(0.7)})
                       : used.DrawSprite(Art("quarters"), rect, {.additive = i % 4 == 1});
        });
        movers.push_back(&sketch.object());
    }
    Pixmap whole;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        for (std::size_t i = 0; i < movers.size(); ++i) {
            // Some hold still for a while, so that only parts of the picture are painted again.
            if ((step + i) % 5 == 0) continue;
            movers[i]->position = {random.Real(-50, 50), random.Real(-85, 85)};
            movers[i]->rotation = i % 4 == 3 ? random.Real(0, 360) : 0;
            movers[i]->scale = Vec2(1, 1) * random.Real(0.6, 1.7);
        }
        if (step % 7 == 3) panel->position = {random.Real(-20, 20), random.Real(-20, 20)};
        PaintNext();
        PaintInSoftware(engine.draw_list(), Screen::main().width(), Screen::main().height(), whole);
        ASSERT_TRUE(frame.pixels().pixels == whole.pixels);
    }
}

TEST_F(PaintedFrameTest, OnlyTheTilesOfWhatChangedArePaintedAgain) {
    Show([](const Painter& painter) { painter.DrawRect({{-45, -80}, {45, 80}}, {Color::Rgb(0x2e2a52)}); });
    Object& mover = Show([](const Painter& painter) {
                        painter.DrawSprite(Art("quarters"), {{-5, -5}, {5, 5}});
                    }).object();
    const long screen = 90 * 160;
    EXPECT_EQ(AreaOf(PaintNext()), screen);
    EXPECT_TRUE(PaintNext().empty());

    // From the middle to the lower left: the tiles that it left and those that it reached.
    mover.position = {-30, -60};
    const std::span<const PixelBox> changed = PaintNext();
    EXPECT_GT(AreaOf(changed), 0);
    EXPECT_LE(AreaOf(changed), 4 * PaintedFrame::kTileSide * PaintedFrame::kTileSide);
    EXPECT_TRUE(PaintNext().empty());

    // Under something opaque, nothing shows and nothing is painted.
    Show([](const Painter& painter) { painter.DrawRect({{-45, -80}, {45, 80}}, {Color::Rgb(0x47b5ff)}); });
    EXPECT_EQ(AreaOf(PaintNext()), screen);
    mover.position = {10, 20};
    EXPECT_TRUE(PaintNext().empty());

    frame.Forget();
    EXPECT_EQ(AreaOf(PaintNext()), screen);
    // A new size starts afresh.
    Screen::main().Resize(100, 160);
    EXPECT_EQ(AreaOf(PaintNext()), 100 * 160);
}

TEST_F(PaintedFrameTest, WhatTheOpaquePartOfAPictureCoversIsNotPaintedAgain) {
    // On a page of the atlas and as a picture of its own: the clear band along the bottom of the screen
    // shows what is under it.
    const std::pair<const char*, Rect> pictures[] = {{"banded", {{-45, -80}, {45, 80}}},
                                                     {"banded_large", {{-45, -110}, {355, 290}}}};
    for (const auto& [name, rect] : pictures) {
        SCOPED_TRACE(name);
        Object& mover = Show([](const Painter& painter) {
                            painter.DrawSprite(Art("quarters"), {{-5, -5}, {5, 5}});
                        }).object();
        Object& picture =
            Show([name, rect](const Painter& painter) { painter.DrawSprite(Art(name), rect); }).object();
        PaintNext();
        ASSERT_TRUE(PaintNext().empty());

        mover.position = {20, 30};
        EXPECT_TRUE(PaintNext().empty());
        mover.position = {0, -70};
        EXPECT_GT(AreaOf(PaintNext()), 0);
        Pixmap whole;
        PaintInSoftware(engine.draw_list(), Screen::main().width(), Screen::main().height(), whole);
        EXPECT_TRUE(frame.pixels().pixels == whole.pixels);
        mover.SetActive(false);
        picture.SetActive(false);
    }
}

}  // namespace
}  // namespace ember
