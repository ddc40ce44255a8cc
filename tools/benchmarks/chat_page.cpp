// Links: ember_game ember_wiring
// Times the chat page at its fullest: building its fifty cells afresh, as a channel change does, and the
// frame in which a new message takes the oldest cell's place, laid out and put in the draw list. Exits with 1
// when a goal is missed.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/canvas/layout.h"
#include "game/server/current_user.h"
#include "game/social/chat/chat_tag.h"
#include "game/social/chat/chatting_page.h"
#include "tools/benchmarks/guest_game.h"

namespace ember {
namespace {

// The time that this thread has worked, which other programs on a busy machine do not stretch. The game and
// its embedded service run on this one thread.
struct ThreadClock {
    using time_point = double;
    static double now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return spent.tv_sec * 1e3 + spent.tv_nsec / 1e6;
    }
};
using Clock = ThreadClock;

constexpr int kRebuilds = 100;
constexpr int kArrivals = 500;
// A frame at sixty a second, with room for the fight that goes on above.
constexpr double kGoalMilliseconds = 8;

ChattingAssistant& TheChat() {
    return ChattingAssistant::main();
}

// As long as the input allows, over several lines, from senders of every kind.
ChatMessage Message(int number) {
    const ChatSenderTag tag{.costume = 1 + number % 12,
                            .rank = number % 3 == 0 ? 0 : number,
                            .time = "PM 09:05",
                            .tier = number % 8,
                            .country = CountryID{number % 197}};
    std::string text = "message " + std::to_string(number) + " ";
    while (text.size() < 150) text += "words that wrap ";
    return {"player" + std::to_string(number % 7), tag.Write() + text};
}

double Percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
}

double Since(double start) {
    return Clock::now() - start;
}

bool Report(std::string_view what, const std::vector<double>& times) {
    const double p99 = Percentile(times, 0.99);
    fmt::print("{}: median {:.3f} ms, 99th percentile {:.3f} ms of work (goal: under {} ms)\n", what,
               Percentile(times, 0.5), p99, kGoalMilliseconds);
    return p99 < kGoalMilliseconds;
}

}  // namespace
}  // namespace ember

int main() try {
    using namespace ember;
    GuestGame game(/*veteran=*/true);
    // The page reads the service's lists; no channel is needed for that.
    TheChat().state = ChattingAssistant::ChatState::Connect;
    for (int i = 0; i < TheChat().max_chat_count; ++i) TheChat().chatting_messages.push_back(Message(i));
    const Ref<ChattingPage> page = OpenPage<ChattingPage>(SafeAreaType::middle_safe_area);
    const auto built = [&] {
        return page->state() == Page::State::Opened && std::ssize(page->cells()) == TheChat().max_chat_count;
    };
    for (int frame = 0; frame < 600 && !built(); ++frame) game.Step(true);
    if (!built()) throw std::runtime_error("the chat page did not open with its cells");

    std::vector<double> rebuilds;
    for (int run = 0; run < kRebuilds; ++run) {
        const auto start = Clock::now();
        page->SetupScroll();
        // The cells are made in the next frame, and the loading mark goes once they have been laid out.
        do {
            game.Step(true);
        } while (page->object().Find("loading")->active_self());
        rebuilds.push_back(Since(start));
    }

    std::vector<double> arrivals;
    for (int run = 0; run < kArrivals; ++run) {
        TheChat().chatting_messages.erase(TheChat().chatting_messages.begin());
        TheChat().chatting_messages.push_back(Message(TheChat().max_chat_count + run));
        const auto start = Clock::now();
        TheChat().receive.Raise();
        game.Step(true);
        arrivals.push_back(Since(start));
    }
    const bool rebuilt = Report("Fifty cells built, laid out and drawn into the draw list", rebuilds);
    const bool arrived = Report("A message arriving at fifty, in one frame with its draw list", arrivals);
    return rebuilt && arrived && LoggedErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
