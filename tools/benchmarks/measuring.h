// What the benchmarks that play the game measure with: memory, the processor's time, a window without a
// graphics card, drawn frames, and the verdict on each goal.
#pragma once

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/render/screen.h"
#include "engine/window/presenter.h"
#include "tools/benchmarks/guest_game.h"

namespace ember {

constexpr double kMegabyte = 1024 * 1024;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The goals of a drawn frame.
constexpr double kLeastFramesPerSecond = 90;
constexpr int kMostDrawCalls = 60;

inline double ResidentMegabytes() {
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// Resident memory can hide a leak for as long as it fills pages that were freed earlier.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

inline double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Every goal is printed with its verdict, and a single miss fails the run.
class Verdicts {
public:
    template <class... Args>
    void Check(bool met, fmt::format_string<Args...> format, Args&&... arguments) {
        fmt::print("{} {}\n",
                   met ? "  met:" : "MISSED:", fmt::format(format, std::forward<Args>(arguments)...));
        missed_ += met ? 0 : 1;
    }
    int missed() const { return missed_; }

    // The last line of a run, and its exit status.
    int Conclude() const {
        fmt::print("{}\n", missed_ == 0 ? "every goal met" : fmt::format("{} goals missed", missed_));
        return missed_ == 0 ? 0 : 1;
    }

private:
    int missed_ = 0;
};

// A window at the game's size that shows frames without a graphics card, as the game's own does when it has
// none. Made before the game, it is also what the game's memory can be measured against.
class EmptyWindow {
public:
    explicit EmptyWindow(const char* title) {
        Screen::main().Resize(kWidth, kHeight);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                   SDL_WINDOW_SHOWN);
        if (!window_) throw std::runtime_error(fmt::format("no window: {}", SDL_GetError()));
        presenter_ = MakeSoftwarePresenter(window_);
        for (int frame = 0; frame < GuestGame::kFramesPerSecond; ++frame) Present(DrawList());
        resident_ = ResidentMegabytes();
    }
    EmptyWindow(const EmptyWindow&) = delete;
    ~EmptyWindow() {
        presenter_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Present(const DrawList& list) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        presenter_->Present(list);
    }
    // With nothing of the game made yet.
    double resident() const { return resident_; }

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    double resident_ = 0;
};

struct DrawnFrames {
    double frames_per_second = 0;
    // Milliseconds of processor time a frame: the game's updates, the layout, the draw list, and painting
    // and showing it.
    Engine::Costs step;
    double present = 0;
    int most_draw_calls = 0;
    // At the end.
    double resident = 0;
};

// Each frame is drawn, painted and put in the window, as the game's window does. Frames a second are counted
// in the process's processor time, so that other work on the machine barely moves them. `after_frame` runs
// after each frame, in the measured time.
inline DrawnFrames DrawFrames(
    GuestGame& game, EmptyWindow& window, int seconds, const std::function<void()>& after_frame = [] {}) {
    const int frames = seconds * GuestGame::kFramesPerSecond;
    DrawnFrames drawn;
    const double start = ProcessorSeconds();
    for (int frame = 0; frame < frames; ++frame) {
        game.Step(true);
        const Engine::Costs& step = Engine::main().last_step_costs();
        drawn.step.update += step.update / frames;
        drawn.step.layout += step.layout / frames;
        drawn.step.draw += step.draw / frames;
        const double presenting = ProcessorSeconds();
        window.Present(Engine::main().draw_list());
        drawn.present += (ProcessorSeconds() - presenting) * 1e3 / frames;
        drawn.most_draw_calls = std::max(drawn.most_draw_calls, Engine::main().draw_calls());
        after_frame();
    }
    drawn.frames_per_second = frames / (ProcessorSeconds() - start);
    drawn.resident = ResidentMegabytes();
    fmt::print(
        "drawn at {} x {}: {:.0f} frames a second of the processor's time, at most {} draw calls a frame, "
        "{:.0f} MB resident\n",
        kWidth, kHeight, drawn.frames_per_second, drawn.most_draw_calls, drawn.resident);
    fmt::print(
        "  a frame: {:.2f} ms of updates, {:.2f} of layout, {:.2f} of the draw list, {:.2f} painting and "
        "showing it\n",
        drawn.step.update, drawn.step.layout, drawn.step.draw, drawn.present);
    return drawn;
}

inline void CheckFrames(Verdicts& verdicts, const DrawnFrames& drawn) {
    verdicts.Check(drawn.frames_per_second >= kLeastFramesPerSecond,
                   "{:.0f} frames a second (at least {:.0f})", drawn.frames_per_second,
                   kLeastFramesPerSecond);
    verdicts.Check(drawn.most_draw_calls <= kMostDrawCalls, "{} draw calls a frame (at most {})",
                   drawn.most_draw_calls, kMostDrawCalls);
}

}  // namespace ember
