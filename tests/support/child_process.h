#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"

namespace ember {

// One of the programs beside this one as a child process, which is killed when this goes.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), ProgramPath().parent_path() / program);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int error = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
        output_ = fdopen(ends[0], "r");
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        Signal(SIGKILL);
        Wait();
        std::fclose(output_);
    }

    pid_t id() const { return id_; }

    // The next line that it prints; empty once it has ended.
    std::string ReadLine() {
        char line[1024] = "";
        return std::fgets(line, sizeof line, output_) ? std::string(Trim(line)) : "";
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
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
    bool ended_ = false;
    int status_ = 0;
};

}  // namespace ember
