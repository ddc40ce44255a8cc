/*
 * Draws through a Painter with the Stage fixture, then reads single pixels with At and counts
 * whole colours with Count. The screen is 90 by 160 pixels at one pixel to a unit, with the origin
 * in the middle, so areas in units are also numbers of pixels. Many sketches capture their
 * parameters by reference: changing a variable changes the next picture without another Show.
 */
#include "base/random.h"
#include "tests/engine/render/stage.h"

namespace ember {
namespace {

using PainterTest = Stage;

constexpr Rect kBox{{-20, -20}, {20, 20}};

TEST_F(PainterTest, ASpriteIsUprightAndTurnsAnticlockwise) {
    Object& object = Show([](const Painter& painter) { painter.DrawSprite(Art("quarters"), kBox); }).object();
    EXPECT_EQ(At(-10, 10), kRed);
    EXPECT_EQ(At(10, 10), kGreen);
    EXPECT_EQ(At(-10, -10), kBlue);
    object.rotation = 90;
    EXPECT_EQ(At(-10, 10), kGreen);
    object.rotation = 0;
    object.scale.x = -1;
    EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(PainterTest, SnappedSpritesStaySharpBetweenPixelsAndSmoothOnesBlend) {
    Sketch& sketch = Show([](const Painter& painter) { painter.DrawSprite(Art("quarters"), kBox); });
    sketch.object().position = {0.3, 0.4};
    EXPECT_EQ(Count(kRed), 400);
    EXPECT_EQ(Count(kGreen), 400);
    sketch.paint = [](const Painter& painter) { painter.Smooth().DrawSprite(Art("quarters"), kBox); };
    // The seam between red and green now lies at x = 0.3, inside this pixel, so it must hold some
    // of both.
    const std::uint32_t seam = At(0.5, 10);
    EXPECT_GT(RedOf(seam), 20u);
    EXPECT_GT(GreenOf(seam), 20u);
}

TEST_F(PainterTest, SlicingKeepsTheMarginsAndSqueezesThemOnlyWhenItMust) {
    Rect rect{{-30, -20}, {30, 20}};
    Show([&](const Painter& painter) { painter.DrawSliced(Art("frame"), rect); });
    // The margins are 4 wide on each side, so 60 by 40 leaves 52 by 32 inside.
    EXPECT_EQ(Count(kBlue), 52 * 32);
    EXPECT_EQ(Count(kRed), 60 * 40 - 52 * 32);
    // Two margins of 4 do not fit into a width of 4, so they have to shrink; the frame must still
    // fill its rectangle and not spill over.
    rect = {{0, 0}, {4, 20}};
    EXPECT_EQ(Count(kBlack), 90 * 160 - 4 * 20);
}

TEST_F(PainterTest, TilesRepeatFromTheUpperLeftAndAreCutAtTheEdge) {
    Show([](const Painter& painter) { painter.DrawTiled(Art("quarters"), {{-25, -10}, {25, 20}}); });
    // Tiles of 20 start at the upper left of a 50 by 30 area, giving three columns and two rows,
    // the last of each cut in half. The red upper left quarter survives in all six, the white
    // lower right one only in the two uncut tiles.
    EXPECT_EQ(Count(kRed), 6 * 100);
    EXPECT_EQ(Count(kWhite), 2 * 100);
    EXPECT_EQ(At(20, -5), kRed);
}

TEST_F(PainterTest, FillsShowTheirShareFromTheirSide) {
    struct Case {
        FillFrom from;
        double amount;
        Vec2 shown;
        Vec2 hidden;
    };
    // The sweeps start at the top. Clockwise, 0.625 ends at 225 degrees: the point (-3, -15) lies
    // at about 191 and shows, while (-15, -3) lies at about 259 and does not.
    const Case cases[] = {{FillFrom::left, 0.25, {-15, 0}, {0, 0}},
                          {FillFrom::right, 0.25, {15, 0}, {0, 0}},
                          {FillFrom::bottom, 0.5, {0, -5}, {0, 5}},
                          {FillFrom::top, 0.5, {0, 5}, {0, -5}},
                          {FillFrom::clockwise, 0.625, {-3, -15}, {-15, -3}},
                          {FillFrom::anticlockwise, 0.25, {-19, 19}, {5, 5}}};
    Sketch& sketch = Show({});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // Translucent, so that wedges that overlapped would show.
        sketch.paint = [&](const Painter& painter) {
            painter.DrawFilled(&Art("white"), kBox, c.from, c.amount, {Color().WithAlpha(0.5)});
        };
        EXPECT_NE(At(c.shown.x, c.shown.y), kBlack);
        EXPECT_EQ(At(c.hidden.x, c.hidden.y), kBlack);
        // The box has 1600 pixels; the tolerance allows for those along a slanted edge.
        EXPECT_NEAR(Count(0xff808080), 1600 * c.amount, 12);
    }
}

TEST_F(PainterTest, PaintBlendsAddsAndGreys) {
    Paint paint;
    Show([](const Painter& painter) { painter.DrawRect(kBox, {Color::Rgb(0x0000ff)}); });
    Show([&](const Painter& painter) { painter.DrawSprite(Art("quarters"), kBox, paint); });
    paint = {.color = Color().WithAlpha(0.5)};
    EXPECT_EQ(At(-10, 10), 0xff80007fu);
    paint = {.additive = true};
    EXPECT_EQ(At(-10, 10), 0xffff00ffu);
    // The lower right quarter is white already, so adding it to blue must stop at full strength
    // and not wrap round.
    EXPECT_EQ(At(10, -10), kWhite);
    paint = {.grey = true};
    // Red turns into its share of brightness: 0.299 of 255 is 76, or 4c in hexadecimal.
    EXPECT_EQ(At(-10, 10), 0xff4c4c4cu);
}

TEST_F(PainterTest, TextIsCentredOutlinedAndColouredByItsTags) {
    const TextLayout layout = LayOutText("<color=#ff0000>H</color>H", {.size = 40}, {90, 60});
    Show([&](const Painter& painter) {
        painter.DrawText(layout, {-45, -30}, Color::Rgb(0x00ff00),
                         {.outline = 3, .outline_color = Color::Rgb(0x0000ff)});
    });
    EXPECT_EQ(At(-15, 0.5), kRed);  // The bars of the letters.
    EXPECT_EQ(At(15, 0.5), kGreen);
    // Both letters are the same H, so their areas may differ by little more than the pixels at
    // their edges.
    EXPECT_NEAR(Count(kRed), Count(kGreen), 60);
    EXPECT_GT(Count(kBlue), 400);
    EXPECT_EQ(engine.draw_calls(), 1);
}

// Under the sanitizers, this shows that sampling never leaves the texture.
TEST_F(PainterTest, WildTransformsAreHarmless) {
    const TextLayout layout = LayOutText("Wg", {.size = 20}, {40, 40});
    Object& object = Show([&](const Painter& painter) {
                         painter.Smooth().DrawSprite(Art("quarters"), kBox);
                         painter.DrawSliced(Art("frame"), kBox);
                         painter.DrawText(layout, {}, {}, {.outline = 2});
                     }).object();
    Random random(3);
    for (int i = 0; i < 150; ++i) {
        object.position = {random.Real(-60, 60), random.Real(-90, 90)};
        // Rotation and scale vary on different cycles, so every sixth picture is neither turned
        // nor scaled and the rest mix the two.
        object.rotation = i % 2 ? random.Real(0, 360) : 0;
        object.scale = i % 3 ? Vec2{random.Real(-4, 4), random.Real(-4, 4)} : Vec2{1, 1};
        engine.Screenshot();
    }
    for (const double value : {0.0, 1e-300, 1e300, std::nan("")}) {
        object.scale = {value, value};
        object.position = {value, 1e300};
        EXPECT_EQ(Count(kBlack), 90 * 160) << value;
    }
}

}  // namespace
}  // namespace ember
