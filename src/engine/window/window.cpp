/*
 * Opens the game's window, chooses how frames reach it and drives the engine. The constructor
 * starts SDL's video first, tries the graphics card, and falls back on software painting in a
 * fresh window. Each pass of Run waits for the clock, reports suspensions, handles events and
 * follows the window's size before it steps the engine, so that the step sees current input and
 * size; only then is the draw list presented. The size and density are shared with the rest of the
 * game through Screen::main().
 */
#include "engine/window/window.h"

#include <fmt/format.h>

#include <csignal>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/engine.h"
#include "engine/input/sdl_input.h"
#include "engine/render/pixels/sdl_handle.h"
#include "engine/render/screen.h"
#include "engine/window/frame_clock.h"
#include "engine/window/presenter.h"
#include "engine/window/sleep_notices.h"
#include "engine/window/suspension.h"

namespace ember {
namespace {

constexpr PixelSize kSmallest{180, 320};
constexpr int kLargestSide = 8192;
constexpr int kTitleBarRoom = 48;
constexpr double kIconSide = 128;
constexpr float kCoarsestDpi = 50;
constexpr float kFinestDpi = 640;

// Set by SIGUSR1: the next frame writes what is laid out to the debug log.
volatile std::sig_atomic_t layout_asked = 0;

void LogLayout() {
    // Numbers the dumps, so that the lines of one can be told from those of the next in the log.
    static int count = 0;
    ++count;
    const Screen& screen = Screen::main();
    const std::vector<std::string> lines = DescribeLayout();
    LogDebug("layout {} at {}x{}: {} pieces", count, screen.width(), screen.height(), lines.size());
    for (const std::string& line : lines) LogDebug("layout {}: {}", count, line);
    LogDebug("layout {} ends", count);
}

void OpenDisplay() {
    // An idle game is left running in the background, where it must neither keep the screen awake nor
    // switch off the desktop's compositor.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            "There is no display to open the game's window on. Start it from a desktop, or set DISPLAY or "
            "WAYLAND_DISPLAY.");
    }
}

// Some displays report a size that no screen has.
void MeasureDisplay(SDL_Window* window) {
    // 0 lies outside the accepted range, so a query that fills nothing in leaves the screen's
    // density as it was.
    float measured = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &measured, nullptr);
    if (measured >= kCoarsestDpi && measured <= kFinestDpi) Screen::main().dots_per_inch = measured;
}

PixelSize LargestThatFits() {
    // Stands in when the display's bounds cannot be read: min(540 / 9, 960 / 16) is 60 steps,
    // hence a window of 540x960.
    SDL_Rect room{0, 0, 540, 960 + kTitleBarRoom};
    SDL_GetDisplayUsableBounds(0, &room);
    // Counting whole steps of 9x16 keeps the ratio exact. Room of 1920x1040 gives min(213, 992 /
    // 16 = 62), so 558x992. At least 20 steps are taken, which is kSmallest, even on a display
    // with less room.
    const int steps = std::max(kSmallest.width / 9, std::min(room.w / 9, (room.h - kTitleBarRoom) / 16));
    return {steps * 9, steps * 16};
}

SDL_Window* OpenWindow(const std::string& title, PixelSize size) {
    // Created hidden, so that a window given up for the software presenter is never seen; the
    // constructor shows the one it keeps.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window)
        throw std::runtime_error(fmt::format("The game's window cannot be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, kSmallest.width, kSmallest.height);
    return window;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and fails the minimum below: "540xabc" gives 540 and 0,
    // hence nullopt.
    const PixelSize size{TryParse<int>(sides[0]).value_or(0), TryParse<int>(sides[1]).value_or(0)};
    const bool is_possible = size.width >= kSmallest.width && size.height >= kSmallest.height &&
                             std::max(size.width, size.height) <= kLargestSide;
    return is_possible ? std::optional(size) : std::nullopt;
}

Window::Window(const std::string& title, std::optional<PixelSize> size) {
    OpenDisplay();
    if (!size) size = LargestThatFits();
    window_ = OpenWindow(title, *size);
    presenter_ = MakeGraphicsCardPresenter(window_);
    if (!presenter_) {
        // Trying the graphics card has left the window set up for one.
        SDL_DestroyWindow(window_);
        window_ = OpenWindow(title, *size);
        presenter_ = MakeSoftwarePresenter(window_);
    }
    SDL_ShowWindow(window_);
    MeasureDisplay(window_);
    // A signal handler may do very little, so this one only sets the flag; Run does the logging
    // between frames.
    std::signal(SIGUSR1, [](int) { layout_asked = 1; });
    FollowSize();
}

Window::~Window() {
    // The presenter was made for this window, so it goes before the window does, and the video
    // subsystem goes last.
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(std::string_view sprite_name) {
    const Sprite* sprite = SpriteLibrary::main().Find(sprite_name);
    if (!sprite) return;
    // Scales the longer side to kIconSide: a sprite of 64x32 is drawn at 128 / 64 = 2.
    Pixmap icon = sprite->rasterise(kIconSide / std::max(sprite->size.x, sprite->size.y));
    // The surface borrows the icon's pixels without copying them, so `icon` must outlive it.
    // Declared later, the surface is destroyed first.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_, surface.get());
}

void Window::Run(Engine& engine) {
    FrameClock clock;
    SleepNotices sleep_notices;
    Suspension suspension;
    while (engine.running()) {
        const FrameClock::Tick tick = clock.WaitForFrame(engine.target_frame_rate);
        // Take releases an announced sleep at its next call, so the pause has to be made here, in
        // the same pass that read the notice.
        suspension.Follow(tick, sleep_notices.Take(), engine);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        FollowSize();
        const Uint32 flags = SDL_GetWindowFlags(window_);
        // Holding the screen awake needs both the engine's wish and the input focus, and is
        // decided anew each frame, so losing the focus ends it.
        const bool stays_awake = engine.keep_screen_awake && (flags & SDL_WINDOW_INPUT_FOCUS);
        stays_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        const bool is_seen = !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        // The engine steps even while the window is minimised or hidden; only the presenting is
        // left out.
        engine.Step(tick.seconds, is_seen);
        SyncTextInput();
        if (is_seen) presenter_->Present(engine.draw_list());
        if (layout_asked) {
            layout_asked = 0;
            LogLayout();
        }
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    // SDL turns SIGINT and SIGTERM into this event too.
    if (event.type == SDL_QUIT) engine.Quit();
    if (event.type == SDL_RENDER_DEVICE_RESET) presenter_->OnDeviceReset();
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
         event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        presenter_->OnExposed();
    // Events acted on above are passed on as well. After a quit event the current pass still runs
    // to its end, since Run tests running() only at the top.
    FeedInput(event);
}

void Window::FollowSize() {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    Screen::main().Resize(size.width, size.height);
}

}  // namespace ember
