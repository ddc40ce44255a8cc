/*
 * Runs the frames of one scene and turns it into a draw list or pixels on request. Step feeds
 * input to the scene, updates it, lays it out and perhaps draws it, then clears the frame's input.
 * Pause and Quit only flip flags that Step checks first, and each tells the scene once per change.
 */
#include "engine/engine.h"

#include <time.h>

#include "engine/canvas/event_system.h"
#include "engine/canvas/layout.h"
#include "engine/render/screen.h"

namespace ember {
namespace {

Engine* current_engine = nullptr;

// Processor time of this thread alone, so time spent asleep or waiting is not counted in the
// costs.
double ThreadMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) * 1e-6;
}

}  // namespace

Engine::Engine(const Options& options) : audio_(options.content / "audio", options.sound) {
    if (!options.content.empty()) {
        // Templates first: captions may use their named colours.
        templates_.LoadFolder(options.content / "templates");
        sprites_.Load(options.content);
    }
    current_engine = this;
}

Engine::~Engine() {
    // The scene goes while current_engine is still set, so code that runs during the clearing can
    // still call Engine::main().
    scene_.Clear();
    Input::main() = {};
    current_engine = nullptr;
}

Engine& Engine::main() {
    if (!current_engine) throw std::logic_error("there is no engine");
    return *current_engine;
}

void Engine::Step(double real_seconds, bool draw) {
    if (paused_ || !running_) return;
    const double start = ThreadMilliseconds();
    EventSystem::main().Update();
    // The time away counts once: after Resume(30), Step(0.016) passes 30.016 and the next Step
    // only its own duration.
    scene_.Update(real_seconds + std::exchange(seconds_away_, 0));
    const double updated = ThreadMilliseconds();
    UpdateLayouts();
    const double laid_out = ThreadMilliseconds();
    if (draw) Draw();
    const double drawn = ThreadMilliseconds();
    costs_ = {.update = updated - start, .layout = laid_out - updated, .draw = drawn - laid_out};
    scene_.EndFrame();
    Input::main().EndFrame();
    // Quitting waits until the frame has ended, so the quit hooks do not run in the middle of an
    // update.
    if (scene_.quit_requested()) Quit();
}

void Engine::Draw() {
    Render(Renderer::Purpose::motion);
}

void Engine::Render(Renderer::Purpose purpose) {
    // Step has done this already, but Draw and Screenshot can also be called outside it, after the
    // scene has changed.
    UpdateLayouts();
    scene_.BeforeDraw();
    renderer_.Render(scene_.root(), purpose);
}

const Pixmap& Engine::Paint() {
    frame_.Paint(draw_list(), Screen::main().width(), Screen::main().height());
    return frame_.pixels();
}

const Pixmap& Engine::Screenshot() {
    Render(Renderer::Purpose::still);
    return Paint();
}

void Engine::Pause() {
    if (running_ && !std::exchange(paused_, true)) scene_.Pause();
}

void Engine::Resume(double seconds_away) {
    if (!running_ || !std::exchange(paused_, false)) return;
    seconds_away_ += seconds_away;
    scene_.Resume();
}

void Engine::Quit() {
    if (std::exchange(running_, false)) scene_.Quit();
}

}  // namespace ember
