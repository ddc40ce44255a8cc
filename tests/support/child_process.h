#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/text.h"

namespace ember {

// One of the programs beside this one as a child process, which is killed when this goes. What it prints is
// read as it comes, so that it never waits for a full pipe: the lines are kept for ReadLine until PassOn,
// and after it go to this program's standard error.
class ChildProcess {
public:
    // Apart, it leads a session of its own, which the system's scheduler shares out as one group beside this
    // program's: a load's players then take none of what a server would have on a machine of its own.
    enum class Apart : bool { no, yes };

    ChildProcess(const std::string& program, std::vector<std::string> arguments, Apart apart = Apart::no) {
        arguments.insert(arguments.begin(), ProgramPath().parent_path() / program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        // Neither end is left open in a program started later, which would keep the pipe from ending.
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (apart == Apart::yes) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        const int error = posix_spawn(&id_, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) {
            close(ends[0]);
            throw std::runtime_error("cannot start " + arguments[0]);
        }
        reading_ = std::jthread([this, output = ends[0]] { Drain(output); });
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Signal(SIGKILL);
        Wait();
        // The pipe ends with the process, and the reading with it.
        reading_.join();
    }

    pid_t id() const { return id_; }

    // The next line that it prints; empty once it has ended.
    std::string ReadLine() {
        std::unique_lock lock(mutex_);
        line_came_.wait(lock, [&] { return !lines_.empty() || is_output_over_; });
        if (lines_.empty()) return "";
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

    // What it has printed and not been read, and all that it prints from now on, goes to this program's
    // standard error, where a flood of warnings shows.
    void PassOn() {
        const std::lock_guard lock(mutex_);
        is_passing_on_ = true;
        for (const std::string& line : lines_) std::fprintf(stderr, "%s\n", line.c_str());
        lines_.clear();
    }

    void Signal(int signal) const {
        if (!ended_) kill(id_, signal);
    }

    // The exit code, or -1 when a signal ended it.
    int Wait() {
        if (!std::exchange(ended_, true)) waitpid(id_, &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    void Drain(int output) {
        std::string pending;
        char bytes[4096];
        for (ssize_t count; (count = read(output, bytes, sizeof bytes)) != 0;) {
            if (count < 0) {
                if (errno == EINTR) continue;
                break;
            }
            pending.append(bytes, static_cast<std::size_t>(count));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;
                 pending.erase(0, end + 1)) {
                Keep(pending.substr(0, end));
            }
        }
        if (!pending.empty()) Keep(pending);
        close(output);
        const std::lock_guard lock(mutex_);
        is_output_over_ = true;
        line_came_.notify_all();
    }

    void Keep(std::string_view line) {
        const std::lock_guard lock(mutex_);
        if (is_passing_on_) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
            return;
        }
        lines_.emplace_back(Trim(line));
        line_came_.notify_all();
    }

    pid_t id_ = 0;
    bool ended_ = false;
    int status_ = 0;
    std::mutex mutex_;
    std::condition_variable line_came_;
    std::deque<std::string> lines_;
    bool is_output_over_ = false;
    bool is_passing_on_ = false;
    // Last, so that it starts once the rest is made.
    std::jthread reading_;
};

}  // namespace ember
