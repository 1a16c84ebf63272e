// The error log file, its line stamps and the rules object's logger; the window's loggers, which also show
// boxes and end the program, are in window/error_loggers.cpp. A log that cannot be written does not stop a
// report: the line goes to standard error instead.
#include "support/error_log.h"

#include "platform/clock.h"
#include "platform/file_system.h"
#include "support/support_files.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <exception>
#include <utility>

namespace qvk {

namespace {

// A flag, not a count: the end of a scope clears it whatever was set before, so scopes must not be
// nested.
bool report_in_progress = false;
std::function<void(const std::string&)> log_watcher;

} // namespace

ErrorReportScope::ErrorReportScope() { report_in_progress = true; }
ErrorReportScope::~ErrorReportScope() { report_in_progress = false; }

LogTime local_log_time()
{
    clock::LocalTime now = clock::local_time();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

void watch_error_log(std::function<void(const std::string& line)> watcher) { log_watcher = std::move(watcher); }

void append_error_log_line(const std::string& line)
{
    // Called before the write and outside the try, so the watcher hears the line even when the
    // file cannot be written.
    if (log_watcher) log_watcher(line);
    try {
        file_system::make_folder(execution_path() + "ERROR");
        file_system::append_file(execution_path() + "ERROR\\errorlog.txt", line + "\r\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qvkgame: could not write the error log (%s): %s\n", failure.what(), line.c_str());
    }
}

std::string log_date_time_text(const LogTime& time)
{
    // Hours 0 and 12 both give 12; 13 gives 1 and 23 gives 11.
    int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d:%02d", time.month, time.day, time.year, hour, time.minute,
                  time.second);
    return text;
}

std::string operating_system_version(std::string_view release)
{
    std::string version;
    int parts = 0;
    std::size_t i = 0;
    // Takes up to three numbers and stops at the first other character: "6.8.0-45-generic" ends at
    // the "-" as "6.8.0". A dot is written only once a further number follows, so "6.8.-rc" gives
    // "6.8"; missing parts are not filled in.
    while (parts < 3 && i < release.size() && std::isdigit(static_cast<unsigned char>(release[i]))) {
        if (parts > 0) version += '.';
        while (i < release.size() && std::isdigit(static_cast<unsigned char>(release[i]))) version += release[i++];
        ++parts;
        if (i < release.size() && release[i] == '.')
            ++i;
        else
            break;
    }
    return version.empty() ? "0.0.0" : version;
}

std::string operating_system_version()
{
    utsname names{};
    // An empty release has no digits, so a failed call yields "0.0.0".
    if (uname(&names) != 0) return operating_system_version("");
    return operating_system_version(names.release);
}

bool error_report_in_progress() { return report_in_progress; }

// Returns normally when the file cannot be written, since the append catches that exception; the
// engine guard can then rethrow the failure it is handling.
void log_error_engine(const std::string& routine, const std::string& text)
{
    append_error_log_line("[" + log_date_time_text(local_log_time()) + "]\tFAILED(" + routine + "):  " + text);
}

} // namespace qvk
