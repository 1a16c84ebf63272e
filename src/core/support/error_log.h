// The error log ERROR\errorlog.txt in the program folder: one line per failure, appended and closed at once,
// so every line is on disk before any box is shown. The window's loggers are members of StrategyGameWindow
// (window/error_loggers.cpp, through the ErrorReporter interface); routines reach them through the guards of
// failure.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qvk {

// A local date and time as the log writes it.
struct LogTime {
    int year = 0, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// The local date and time now.
LogTime local_log_time();

// "03/07/1999 9:05:03": two-digit month and day, four-digit year, hour on a 12-hour clock (0 is 12) without
// a leading zero, two-digit minutes and seconds, no AM/PM.
std::string log_date_time_text(const LogTime& time);

// The operating system's version: the kernel release's major.minor.patch ("6.8.0" of "6.8.0-45-generic").
std::string operating_system_version();
std::string operating_system_version(std::string_view kernel_release);

// The rules object's logger: appends "[date time]<TAB>FAILED(routine):  text" and returns.
void log_error_engine(const std::string& routine, const std::string& text);

// Appends one line with CR LF to the log; when the log cannot be written the line goes to standard error.
void append_error_log_line(const std::string& line);

// A program that watches a whole game (the self-play tool, its tests) hears every line as it is appended;
// an empty watcher stops the watching.
void watch_error_log(std::function<void(const std::string& line)> watcher);

// True while a window logger reports a failure (shows its box, stores ERROR.sav, closes the window).
bool error_report_in_progress();

// Marks a report as in progress for its lifetime, so that a failure during the report writes its line and
// does not start a second report.
class ErrorReportScope {
public:
    ErrorReportScope();
    ~ErrorReportScope();
    ErrorReportScope(const ErrorReportScope&) = delete;
    ErrorReportScope& operator=(const ErrorReportScope&) = delete;
};

} // namespace qvk
