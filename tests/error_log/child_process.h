// Runs a piece of the game in a child process in its own program folder, so a test can see how the program
// ends (exit code) and what it left behind (error log, boxes shown, window calls, standard error).
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "fixtures/recording_error_reporter.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace qvk::testing {

struct ChildEnd {
    bool exited = false; // false: killed by a signal
    int exit_code = -1;
};

// Forks; the child works in `folder` with the clock fixed at `time`, boxes noted in events.txt and standard
// error sent to stderr.txt, runs `body` and ends with 0 when the body returns.
inline ChildEnd run_in_child(const std::filesystem::path& folder, const clock::LocalTime& time,
                             const std::function<void()>& body)
{
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) std::_Exit(90);
        int error_file = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(error_file, 2);
        clock::set_test_clock(1000, time);
        set_message_box_responder([](const MessageBoxRequest& box) {
            bool stop = (box.style & 0xF0) == MessageBoxStyle::icon_hand;
            fixtures::note_event(std::string("box ") + (stop ? "stop" : "information") + " [" + box.title + "] " +
                                 box.text);
            return 1;
        });
        try {
            body();
        } catch (...) {
            std::_Exit(91);
        }
        std::fflush(nullptr);
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ChildEnd end;
    end.exited = WIFEXITED(status);
    end.exit_code = end.exited ? WEXITSTATUS(status) : -1;
    return end;
}

inline std::string file_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace qvk::testing
