// Links: ember_engine
// What the engine costs when idle and when drawing a crowded screen without a graphics card.
// With a file name as its argument, it also saves that screen as a PNG.
#include "engine/engine.h"

#include <fmt/format.h>

#include <ctime>

#include "base/random.h"
#include "engine/canvas/widgets.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/window/frame_clock.h"

namespace ember {
namespace {

constexpr double kFrame = 1.0 / 60;

// In milliseconds. The processor time is that of all threads together.
struct Cost {
    double elapsed = 0;
    double processor = 0;
};

// Averages over `times` runs, which must be above zero. std::clock counts for the whole process,
// so with several threads busy the processor time can exceed the elapsed: 600,000 ticks at
// 1,000,000 a second over 300 runs make 2 ms each.
template <class Work>
Cost CostOfEach(int times, Work work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processor_start = std::clock();
    for (int i = 0; i < times; ++i) work();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count() / times,
            1000.0 * static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC / times};
}

const Sprite& AddDrawing(const std::string& name, Vec2 size, const std::string& body, double border = 0) {
    const SpriteSource source{.width = size.x, .height = size.y, .svg = [=] {
                                  return fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x,
                                                     size.y, body);
                              }};
    // Holds its own copy of the source, which in turn holds the size and body, so it can still run
    // once this call has returned.
    const auto rasterise = [source](double scale) {
        const Bitmap bitmap = Rasterise(source, scale);
        return Pixmap::FromRgba(bitmap.width, bitmap.height, bitmap.pixels);
    };
    return SpriteLibrary::main().Add(
        {.name = name, .size = size, .border = {border, border, border, border}, .rasterise = rasterise});
}

Object& AddSprite(const Sprite& sprite, Vec2 position) {
    Object& object = Scene::main().root().AddChild(sprite.name);
    object.position = position;
    object.Add<SpriteRenderer>().sprite = &sprite;
    return object;
}

void AddCreatures(int count) {
    const Sprite& body = AddDrawing("body", {100, 100}, R"(
        <rect x="10" y="14" width="80" height="72" rx="30" fill="#5fd068" stroke="#2a1b3d" stroke-width="5"/>
        <circle cx="38" cy="44" r="6" fill="#2a1b3d"/><circle cx="62" cy="44" r="6" fill="#2a1b3d"/>)");
    // A fixed seed scatters them alike in each run, so that results can be compared.
    Random random(1);
    for (int i = 0; i < count; ++i) {
        AddSprite(body, {random.Real(-3.4, 3.4), random.Real(0, 6)}).rotation = random.Real(-40, 40);
    }
}

// Outlasts the measurement: 10,000 frames of 1/60 s are some 167 s of game time.
Routine WaitForAnHour() {
    co_await Seconds(3600);
}

Routine WaitForNothing() {
    co_await Until([] { return false; });
}

void MeasureIdleScene() {
    Engine engine({});
    for (int i = 0; i < 2000; ++i) {
        Component& component = engine.scene().root().AddChild("idle").Add<SpriteRenderer>();
        // Of the first 1,000 objects the odd ones wait on time and the even ones on a condition,
        // 500 of each.
        if (i < 1000) component.Start(i % 2 ? WaitForAnHour() : WaitForNothing());
    }
    fmt::print("1,000 waiting routines and 2,000 idle objects: {:.4f} ms a frame (goal: 0.1)\n",
               CostOfEach(10000, [&] { engine.Step(kFrame); }).processor);
    FrameClock clock;
    // Processor time tells sleeping from spinning: a limiter that spun until the frame was due
    // would show nearly 16.7 ms here.
    fmt::print("frame limiter: {:.3f} ms of processor time in a frame of 16.7 (goal: it sleeps)\n",
               CostOfEach(60, [&] { clock.WaitForFrame(60); }).processor);
}

// The creatures share one sprite, so more than one draw call would mean that they were not drawn
// as a single batch.
void MeasureSprites() {
    Engine engine({});
    engine.scene().root().Add<Camera>();
    AddCreatures(500);
    engine.Draw();
    fmt::print("500 sprites: {} draw call (goal: 1)\n", engine.draw_calls());
}

void MeasureLongList() {
    Engine engine({});
    Templates::main().LoadText(R"(<templates>
        <template name="Page"><canvas><list name="list" cell="Row" cell-height="150"/></canvas></template>
        <template name="Row"><row><image color="#47b5ff" size="120"/><text name="label"/></row></template>
      </templates>)",
                               "benchmark");
    auto& list = *Templates::main().Instantiate("Page", engine.scene().root()).Find("list")->Get<ListView>();
    list.SetCount(10000, [](Object& cell, int index) {
        cell.Find("label")->Get<Text>()->set_text(fmt::format("Row {}", index));
    });
    // Steps of 149 against rows of 150 bring a new row to the top in nearly every frame. After
    // 10,000 of them the offset is 1,490,000 of the rows' 1,500,000, so the end is not reached.
    const Cost cost = CostOfEach(10000, [&] {
        list.ScrollToOffset(list.offset() + 149);
        engine.Step(kFrame);
    });
    fmt::print(
        "a list of 10,000 rows, scrolled through: {} cells (goal: the 14 in view), {:.4f} ms a frame\n",
        list.object().GetAllInChildren<Text>(true).size(), cost.processor);
}

// A panel of cells with outlined text in four scripts, over a dimmed background.
class Dialog : public Drawable {
public:
    Dialog(Rect rect, int rows) : rect_(rect), rows_(rows) {}

    void Draw(const Painter& painter) override {
        painter.DrawRect({{-540, -960}, {540, 960}}, {Color::Rgb(0x171429, 0.2)});
        painter.DrawSliced(frame_, rect_, {Color::Rgb(0x2e2a52)});
        for (int cell = 0; cell < rows_ * 3; ++cell) {
            // Three columns, filled row by row, in steps of 312 by 144; cells of 300 by 132 leave
            // gaps of 12. Cell 4 is in column 1 and row 1, so its corner lies at (336, 168) from
            // the panel's.
            const Vec2 corner = rect_.min + Vec2(24 + cell % 3 * 312, 24 + cell / 3 * 144);
            painter.DrawSliced(frame_, {corner, corner + Vec2(300, 132)}, {Color::Rgb(0x47b5ff)});
            painter.DrawText(labels_[cell % 2], corner + Vec2(12, 12), Color::Rgb(0xfff6e5), {.outline = 4});
        }
    }

private:
    Rect rect_;
    int rows_;
    // The corner curves end 29 from the edge, within the border of 36, so DrawSliced can stretch
    // the middle without bending them.
    const Sprite& frame_ = AddDrawing("frame", {96, 96}, R"(
        <rect x="3" y="3" width="90" height="90" rx="26" fill="#fff" stroke="#777" stroke-width="6"/>)",
                                      36);
    // Laid out once with the dialog, so that Draw does not repeat it. 276 by 108 is a cell less 12
    // on each side.
    TextLayout labels_[2] = {
        LayOutText("Attack power <color=#ffd447>+1,234.56a</color>",
                   {.size = 36, .weight = FontWeight::heavy}, {276, 108}),
        LayOutText("공격력이 오릅니다 攻撃力アップ 啟動鑽頭攻擊", {.size = 28}, {276, 108})};
};

void MeasureCrowdedScreen(const char* picture_file) {
    Engine engine({});
    Object& root = engine.scene().root();
    // The world's camera is on a child of its own, so that moving it leaves the sprites and the
    // interface camera on the root in place.
    Object& eye = root.AddChild("camera").Add<Camera>().object();
    Camera& interface = root.Add<Camera>();
    interface.shows = Layer::ui;
    interface.depth = 1;
    interface.orthographic_size = 960;

    for (int layer = 0; layer < 4; ++layer) {
        const Sprite& hills =
            AddDrawing(fmt::format("hills{}", layer), {1024, 1280},
                       fmt::format(R"(<path d="M0 {0} q256 -160 512 0 t512 0 V1280 H0Z" fill="#{1}0a0c0"/>)",
                                   layer * 220 - 80, 8 - layer));
        // The curve ends at the height where it began, so the second copy can carry it on as the
        // camera moves right, by about 2.1 over the 301 frames.
        for (const double x : {0.0, 10.24}) AddSprite(hills, {x, 0});
    }
    AddCreatures(150);
    Object& canvas = root.AddChild("canvas");
    canvas.layer = Layer::ui;
    canvas.Add<Dialog>(Rect{{-486, -960}, {486, -200}}, 5);
    canvas.Add<Dialog>(Rect{{-486, -640}, {486, 400}}, 7);

    const auto frame = [&] {
        eye.position.x += 0.007;
        engine.Step(kFrame, true);
        engine.Paint();
    };
    fmt::print("crowded screen at 540x960: first frame {:.1f} ms (goal: well under 500)\n",
               CostOfEach(1, frame).elapsed);
    // Taken between the two measurements, so that saving the picture counts in neither.
    if (picture_file) engine.Screenshot().SavePng(picture_file);
    const Cost cost = CostOfEach(300, frame);
    fmt::print("  then {:.2f} ms a frame in software (goal: 16.7), for {:.2f} ms of processor time\n",
               cost.elapsed, cost.processor);
    fmt::print("  {} polygons in {} draw calls (goal: 60), {} MB of textures\n",
               engine.draw_list().polygons().size(), engine.draw_calls(),
               engine.renderer().atlas().bytes() >> 20);
}

}  // namespace
}  // namespace ember

// Each measurement makes an Engine of its own, which is gone before the next begins. The goals are
// only printed for comparison: the exit code is 0 even when one is missed.
int main(int argc, char** argv) {
    ember::MeasureIdleScene();
    ember::MeasureSprites();
    ember::MeasureLongList();
    ember::MeasureCrowdedScreen(argc > 1 ? argv[1] : nullptr);
}
