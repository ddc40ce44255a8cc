/*
 * Builds scenes from markup, renders them and checks the pixels, draw calls and counts of
 * particles that come out. Many tests lay full colours on top of each other at the origin, so that
 * the one colour read there tells which was drawn last. Others change a component between two
 * readings, since each reading must show the scene as it then stands. Effects that live in time
 * are moved on with engine.Step.
 */
#include <gmock/gmock.h>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "tests/engine/render/stage.h"

namespace ember {
namespace {

using RendererTest = Stage;

struct FixedClipper : Clipper {
    explicit FixedClipper(Rect rect) : rect(rect) {}
    Rect ClipRect() const override { return rect; }

    Rect rect;
};

TEST_F(RendererTest, SortsByLayerThenOrderThenSceneAndAGroupAsOne) {
    Object& scene = Make(R"(<object>
        <sprite name="red" src="white" color="#ff0000" order="5"/>
        <group name="figure" order="4"><sprite src="white" color="#00ff00" order="99"/><sprite src="white"/></group>
        <sprite name="blue" src="white" color="#0000ff" order="50" sorting-layer="background"/>
      </object>)");
    // The green sprite's 99 counts only inside its group, which takes part as a whole with order 4
    // and so loses to red's 5. Blue's 50 does not lift it out of the background layer.
    EXPECT_EQ(At(0, 0), kRed);
    scene.Find("figure")->Get<SortingGroup>()->sorting.order = 5;
    // Group and red sprite now tie at 5, so the later one in the scene wins.
    EXPECT_EQ(At(0, 0), kGreen);
    scene.Find("blue")->Get<Drawable>()->sorting = {SortingLayer::character, -1};
    EXPECT_EQ(At(0, 0), kBlue);
}

TEST_F(RendererTest, AFigureOnACanvasKeepsItsPlaceAmongItsSiblingsUnlessItStandsAlone) {
    Object& canvas = Make(R"(<group>
        <group name="doll" sorting-layer="ui"><sprite src="white" color="#00ff00" order="1"/><sprite src="white"/></group>
        <sprite name="cover" src="white" color="#ff0000"/>
      </group>)");
    canvas.Get<SortingGroup>()->in_sibling_order = true;
    // The doll's own ui layer is passed over here, and the cover wins as the later sibling.
    EXPECT_EQ(At(0, 0), kRed);
    canvas.Find("doll")->Get<SortingGroup>()->stands_alone = true;
    EXPECT_EQ(At(0, 0), kGreen);
}

TEST_F(RendererTest, EachCameraDrawsItsOwnLayerInOrderOfDepth) {
    Make(R"(<sprite src="white" color="#ff0000" layer="ui" position="500 0"/>)");
    Make(R"(<sprite src="white" color="#00ff00"/>)");
    EXPECT_EQ(At(0, 0), kGreen);
    Object& interface = Make(R"(<camera shows="ui" depth="1" half-height="80" position="500 0"/>)");
    // The ui sprite is out of the first camera's view and layer; the second camera looks at it
    // and, being deeper, draws over the first.
    EXPECT_EQ(At(0, 0), kRed);
    interface.Get<Camera>()->depth = -1;
    EXPECT_EQ(At(0, 0), kGreen);
    interface.Destroy();
    EXPECT_EQ(Camera::Of(Layer::ui), nullptr);
}

TEST_F(RendererTest, WideScreensGetBarsAndTallOnesMoreRoom) {
    Make(R"(<sprite src="white" scale="50"/>)");
    Screen::main().Resize(200, 160);
    EXPECT_EQ(Count(kWhite), 90 * 160);
    // The picture stays 90 wide on a screen of 200, which leaves a bar of 55 on each side.
    EXPECT_EQ(camera.WorldToScreen({-45, -80}), Vec2(55, 0));

    Screen::main().Resize(90, 200);
    // The view keeps its height of 160 on this screen, so its width is 160 * 90 / 200 = 72.
    EXPECT_EQ(camera.WorldRect().size(), Vec2(72, 160));
    camera.keeps_width = true;
    EXPECT_EQ(camera.WorldRect().size(), Vec2(90, 200));
    camera.object().position = {99000, 2};
    EXPECT_EQ(camera.ScreenToWorld({0, 200}), Vec2(98955, 102));
}

TEST_F(RendererTest, ClipsNestAndOpacityMultipliesWithoutFurtherDrawCalls) {
    Object& outer = Make(R"(<object opacity="0.5">
        <object name="inner" position="5 0"><sprite src="white" scale="3" rotation="30"/></object>
        <sprite src="quarters"/>
      </object>)");
    outer.Add<FixedClipper>(Rect{{-10, 5}, {10, 15}});
    outer.Find("inner")->Add<FixedClipper>(Rect{{0, -50}, {50, 50}});
    outer.Find("inner")->pose.opacity = 0.5;
    // The inner clip moves with its object and begins at x = 5, the outer ends at x = 10 and spans
    // y from 5 to 15, which leaves 5 by 10. The opacities multiply to 0.25, and a quarter of white
    // is 0x40.
    EXPECT_EQ(Count(0xff404040), 5 * 10);
    EXPECT_EQ(Count(kBlack), 90 * 160 - 5 * 10);
    EXPECT_EQ(engine.draw_calls(), 1);
}

TEST_F(RendererTest, FiveHundredSpritesAreOneDrawCall) {
    for (int i = 0; i < 500; ++i) {
        Object& object = root.AddChild("sprite");
        object.Add<SpriteRenderer>().SetSprite(i % 2 ? "frame" : "quarters");
        object.scale = Vec2(50, 50) * (1 + i % 5);
        object.rotation = i;
    }
    engine.Draw();
    EXPECT_EQ(engine.draw_list().polygons().size(), 500u);
    EXPECT_EQ(engine.draw_calls(), 1);
}

TEST_F(RendererTest, RasterisesOnlyWhatShowsAndNotOnEveryFrameOfAnAnimation) {
    std::vector<double> scales;
    const Sprite& sprite =
        SpriteLibrary::main().Add({.name = "spy", .size = {40, 40}, .rasterise = [&](double scale) {
                                       scales.push_back(scale);
                                       return Pixmap(PixelLength(40 * scale), PixelLength(40 * scale), kRed);
                                   }});
    Object& object =
        Show([&](const Painter& painter) { painter.DrawSprite(sprite, sprite.Bounds()); }).object();
    object.position.x = 100;
    engine.Draw();
    EXPECT_THAT(scales, testing::IsEmpty());

    object.position.x = 0;
    for (double scale = 0.5; scale < 1.2; scale += 0.02) {
        object.scale = {scale, scale};
        engine.Draw();
    }
    EXPECT_THAT(scales, testing::ElementsAre(1));

    object.scale = {0.5, 0.5};
    for (int frame = 0; frame < 30; ++frame) {
        // Only the pose moves here, up to a stretch of 1.145, so the picture made for the object's
        // scale of 0.5 has to serve all thirty frames.
        object.pose.stretch = Vec2(1, 1) * (1 + frame * 0.005);
        engine.Draw();
    }
    EXPECT_THAT(scales, testing::ElementsAre(1, 0.5));
}

TEST_F(RendererTest, WorldTextIsSizedInDrawingUnitsAndSortsAmongSprites) {
    // The view is now 1.6 units tall on 160 pixels, so a font size of 40 comes to about 0.4 units,
    // or 40 pixels.
    camera.orthographic_size = 0.8;
    Make(R"(<object position="0 0.3">
        <world-text text="H" font-size="40" color="#ff0000" position="0.2 0" order="1"/><sprite src="white"/>
      </object>)");
    EXPECT_EQ(At(0.2, 0.305), kRed);
    EXPECT_THAT(Count(kRed), testing::AllOf(testing::Gt(150), testing::Lt(600)));
}

TEST_F(RendererTest, AnUnknownSpriteNamesItsFile) {
    EXPECT_THAT([&] { Make("<sprite src='nothing'/>"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("made.xml"), testing::HasSubstr("nothing"))));
}

TEST_F(RendererTest, ParticlesFollowTheirSeedAndEndAfterDurationAndLifetime) {
    auto& system =
        *Make(R"(<particles src="white" duration="0.5" burst="4" rate="10" lifetime="1" speed="20" size="4"
                                       fade-out="0"/>)")
             .Get<ParticleSystem>();
    EXPECT_FALSE(system.playing());
    system.Play();
    engine.Step(0.25);
    // The burst gives 4, and a rate of 10 gives births at 0, 0.1 and 0.2 s.
    ASSERT_EQ(system.LiveParticles().size(), 4u + 3);
    const Vec2 first = system.LiveParticles().front().position;
    EXPECT_NEAR(first.Length(), 5, 1e-9);
    EXPECT_EQ(At(first.x, first.y), kWhite);
    system.seed = 1;
    // The positions change without a step, so they must follow from the seed and the time and not
    // be stored from earlier frames.
    EXPECT_NE(system.LiveParticles().front().position, first);

    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    // At 1.25 s only the particles born at 0.3 and 0.4 s are younger than their lifetime of one
    // second.
    EXPECT_EQ(system.LiveParticles().size(), 2u);
    engine.Step(0.25);
    EXPECT_FALSE(system.playing());

    system.loops = true;
    system.Play();
    for (int i = 0; i < 41; ++i) engine.Step(0.25);
    // At 10.25 s, the last second holds the bursts of 9.5 and 10 s and ten single births.
    EXPECT_EQ(system.LiveParticles().size(), 2u * 4 + 10);
    system.Stop();
    // Stop ends the births but lets living particles run out, which takes up to one lifetime.
    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    EXPECT_FALSE(system.playing());
}

TEST_F(RendererTest, ATrailLiesAlongThePathAndRunsOut) {
    Object& comet = Make(R"(<trail time="1" width="10" end-width="10" position="-40 0"/>)");
    for (int i = 0; i < 8; ++i) {
        comet.position.x += 10;
        engine.Step(0.1);
    }
    // The trail fades with age: the comet passed x = -25 about 0.6 s before it came near 35.
    EXPECT_GT(RedOf(At(35, 0)), RedOf(At(-25, 0)));
    EXPECT_NE(At(-25, 0), kBlack);
    EXPECT_EQ(At(0, 8), kBlack);
    // After 1.1 s at rest, even the newest part is older than the trail's time of one second.
    for (int i = 0; i < 11; ++i) engine.Step(0.1);
    EXPECT_EQ(Count(kBlack), 90 * 160);
}

}  // namespace
}  // namespace ember
