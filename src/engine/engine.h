#pragma once

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/render/pixels/software_rasteriser.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace ember {

// Owns the scene and the content that it is built from, and runs its frames. It has no clock and no
// window: a Window drives it in real time, a playtest or a test as fast as it can. One at a time.
class Engine {
public:
    struct Options {
        // The built content folder; empty for none.
        std::filesystem::path content;
        bool sound = false;
    };

    // Throws std::runtime_error, naming the file, when a template file cannot be read.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& main();

    // One frame: input, updates and routines, layout, Draw if `draw`, and the end of the frame.
    void Step(double real_seconds, bool draw = false);
    // Turns the scene as it stands into `draw_list()`, for a screen of Screen::main()'s size.
    void Draw();
    // Paints the last draw list on the processor, as a window without a graphics card does: only where it
    // differs from the last one painted.
    const Pixmap& Paint();
    // Draws and paints the scene as it stands, at its sharpest.
    const Pixmap& Screenshot();
    const DrawList& draw_list() const { return renderer_.list(); }
    // What the last Step cost this thread, in milliseconds of processor time, for measurements.
    struct Costs {
        double update = 0;
        double layout = 0;
        // Turning the scene into the draw list.
        double draw = 0;
    };
    const Costs& last_step_costs() const { return costs_; }
    int draw_calls() const { return draw_list().draw_calls(); }

    // Step does nothing while paused. The time spent away is added to the next frame's real duration.
    void Pause();
    void Resume(double seconds_away = 0);
    // Runs the quit hooks, once. Step does nothing afterwards.
    void Quit();
    // Until Quit, which Step also calls when the scene has asked for it.
    bool running() const { return running_; }

    Scene& scene() { return scene_; }
    const Renderer& renderer() const { return renderer_; }

    // The frames a second that a window aims at: 30 or 60.
    int target_frame_rate = 60;
    // Holds the screen saver off, but only while the window has the focus.
    bool keep_screen_awake = false;

private:
    void Render(Renderer::Purpose purpose);

    // In the order in which they need one another.
    SpriteLibrary sprites_;
    Templates templates_;
    Audio audio_;
    Renderer renderer_;
    Scene scene_;
    PaintedFrame frame_;
    Costs costs_;
    double seconds_away_ = 0;
    bool paused_ = false;
    bool running_ = true;
};

}  // namespace ember
