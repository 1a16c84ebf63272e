// Measurements made in a child process of their own, so that what one measurement made and keeps, and the
// peak it reached, do not count in the next: the child runs the measurement and sends its plain result back.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace qvk::bench {

// The kilobytes of a line of /proc/<process>/status ("VmRSS:", "VmHWM:"), this process's unless another's
// id is given; -1 when it cannot be read.
inline double status_kb(const char* key, const std::string& process = "self")
{
    FILE* status = std::fopen(("/proc/" + process + "/status").c_str(), "r");
    if (!status) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, std::strlen(key)) == 0) kb = std::atof(line + std::strlen(key));
    std::fclose(status);
    return kb;
}

// What `measure` answers in a child process; a default result when the child fails or throws. The child
// ends without freeing what the measurement made.
template <class Result, class Measure>
Result measured_in_child(const Measure& measure)
{
    static_assert(std::is_trivially_copyable_v<Result>);
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Result result{};
        try {
            result = measure();
        } catch (...) {}
        [[maybe_unused]] const auto written = write(channel[1], &result, sizeof result);
        _exit(0);
    }
    close(channel[1]);
    Result result{};
    if (child < 0 || read(channel[0], &result, sizeof result) != sizeof result) result = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return result;
}

} // namespace qvk::bench
