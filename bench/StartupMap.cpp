// mavelo_bench_startup RUNS COMMAND...: a program's start-up as a user waits
// for it, from starting its process to the X server mapping its first window
// (the display in DISPLAY, with no window manager, so that nothing else maps
// windows and each map reaches us at once). Each COMMAND is a program's path
// and its arguments, split at spaces. Each is started RUNS times, the
// commands taking turns so that all see the machine alike; each run's
// program is ended once its window is up. Prints one line a command: the
// median, the fastest and the slowest run in milliseconds, then the command.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "mavelo_bench_startup: %s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

struct TFreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using TEvent = std::unique_ptr<xcb_generic_event_t, TFreeEvent>;

// The X connection, told of every window mapped on the root window.
class TMapWatch {
public:
    TMapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) Fail("no X display (DISPLAY)");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        Drain();
    }
    ~TMapWatch() { xcb_disconnect(connection_); }
    TMapWatch(const TMapWatch&) = delete;
    TMapWatch& operator=(const TMapWatch&) = delete;

    // Forgets every event so far: a round trip makes sure all have come.
    void Drain() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (TEvent event{xcb_poll_for_event(connection_)}) {
        }
    }

    // Waits for the next top-level window to be mapped; false after `limit`.
    bool WaitForMap(Clock::duration limit) {
        const Clock::time_point deadline = Clock::now() + limit;
        while (true) {
            while (TEvent event{xcb_poll_for_event(connection_)}) {
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                // Menus and tooltips bypass the window manager; a window does not.
                if (!map->override_redirect) return true;
            }
            if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd wait{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_;
};

std::vector<std::string> Words(const std::string& command) {
    std::istringstream stream(command);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) Fail("an empty command");
    return words;
}

// Starts `command`, times it to its first window, and ends it.
double MillisecondsToFirstMap(TMapWatch& watch, const std::string& command) {
    std::vector<std::string> words = Words(command);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    watch.Drain();
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        Fail("cannot start " + command);
    const bool mapped = watch.WaitForMap(std::chrono::seconds(20));
    const Clock::time_point end = Clock::now();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!mapped) Fail(command + " showed no window");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) Fail("usage: mavelo_bench_startup RUNS COMMAND...");
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(static_cast<std::size_t>(programs));
    TMapWatch watch;
    for (int run = 0; run < runs; ++run) {
        for (int program = 0; program < programs; ++program)
            times[static_cast<std::size_t>(program)].push_back(
                MillisecondsToFirstMap(watch, argv[2 + program]));
    }
    for (int program = 0; program < programs; ++program) {
        const std::vector<double>& its = times[static_cast<std::size_t>(program)];
        std::printf("%.1f %.1f %.1f %s\n", Median(its), *std::min_element(its.begin(), its.end()),
                    *std::max_element(its.begin(), its.end()), argv[2 + program]);
    }
    return EXIT_SUCCESS;
}
