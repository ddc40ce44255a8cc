#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace ember {

class Engine;
class Presenter;

struct PixelSize {
    // From "540x960"; none when it is not a size that a window could have.
    static std::optional<PixelSize> Parse(std::string_view text);

    int width = 0;
    int height = 0;
};

// The game's window. Open it before the engine is made, so that the screen's size is known.
class Window {
public:
    // Without a size, it is as large as fits the display at 9:16. Throws std::runtime_error with a
    // message for the player when there is no display.
    Window(const std::string& title, std::optional<PixelSize> size);
    Window(const Window&) = delete;
    ~Window();

    // Shows the sprite of that name, if there is one, in the title bar and the task bar.
    void SetIcon(std::string_view sprite_name);
    // Runs frames until the game quits. Closing the window, SIGINT and SIGTERM make it quit; a suspension of
    // the machine pauses it. SIGUSR1 writes what is laid out on screen to the debug log.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void FollowSize();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
};

}  // namespace ember
