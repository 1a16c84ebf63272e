// The five loggers, their line formats and what they do after the line.
//
// Reporting a failure must never fail into a second report: once a window logger has written its line it
// holds the "report in progress" mark while it shows the box, stores ERROR.sav and closes the window. A
// failure during those steps writes its own line (through the guards) and leaves that step; the report goes
// on and the program ends once, with exit code 1. A log that cannot be written does not stop the report:
// the line goes to standard error instead.
#include "support/error_log.h"

#include "support/direct_x_error_names.h"
#include "support/message_box.h"
#include "support/support_files.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "window/strategy_game_window.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace qvk {

namespace {

bool report_in_progress = false;

class ReportScope {
public:
    ReportScope() { report_in_progress = true; }
    ~ReportScope() { report_in_progress = false; }
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;
};

LogTime local_log_time()
{
    clock::LocalTime now = clock::local_time();
    return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

// Appends one line with CR LF; when the log cannot be written the line goes to standard error instead.
void append_line(const std::string& line)
{
    try {
        file_system::make_folder(execution_path() + "ERROR");
        file_system::append_file(execution_path() + "ERROR\\errorlog.txt", line + "\r\n");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qvkgame: could not write the error log (%s): %s\n", failure.what(), line.c_str());
    }
}

std::string short_stamp()
{
    return "[" + log_date_time_text(local_log_time()) + "]";
}

std::string full_stamp(const StrategyGameWindow& window)
{
    return "[" + log_date_time_text(local_log_time()) + "; " + operating_system_version() + "; " +
           std::to_string(window.main_window_width) + "x" + std::to_string(window.main_window_height) + "x" +
           std::to_string(window.screen_bits_per_pixel()) + "(" + (window.full_screen ? "1" : "0") + "); " +
           window.version_text() + "]";
}

// Runs one step of a report; a failure of the step is told on standard error and the report goes on.
template <class Step>
void report_step(const char* name, Step&& step) noexcept
{
    try {
        step();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qvkgame: %s failed while a failure was reported: %s\n", name, failure.what());
    } catch (...) {
        std::fprintf(stderr, "qvkgame: %s failed while a failure was reported\n", name);
    }
}

[[noreturn]] void end_program()
{
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace

std::string log_date_time_text(const LogTime& time)
{
    int hour = time.hour % 12 == 0 ? 12 : time.hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d:%02d", time.month, time.day, time.year, hour,
                  time.minute, time.second);
    return text;
}

std::string operating_system_version(std::string_view release)
{
    std::string version;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 3 && i < release.size() && std::isdigit(static_cast<unsigned char>(release[i]))) {
        if (parts > 0)
            version += '.';
        while (i < release.size() && std::isdigit(static_cast<unsigned char>(release[i])))
            version += release[i++];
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
    if (uname(&names) != 0)
        return operating_system_version("");
    return operating_system_version(names.release);
}

bool error_report_in_progress()
{
    return report_in_progress;
}

void log_error_engine(const std::string& routine, const std::string& text)
{
    append_line(short_stamp() + "\tFAILED(" + routine + "):  " + text);
}

void StrategyGameWindow::log_error(const std::string& routine, const std::string& text,
                                   std::optional<int32_t> code)
{
    if (code && direct_sound_error_names().contains(*code)) {
        log_direct_sound_error(routine, *code);
        return;
    }
    if (code && direct_draw_error_names().contains(*code)) {
        log_direct_x_error(routine, *code);
        return;
    }
    die_error_raised = true;
    append_line(full_stamp(*this) + "\tFAILED(" + routine + "):  " + text);
    if (report_in_progress)
        return;
    ReportScope report;
    report_step("the error box", [&] {
        message_box().show(this, "FAILED(" + routine + "):  " + text, "Error", MessageBoxIcon::stop);
    });
    report_step("store_error_saved_game", [&] { store_error_saved_game(); });
    if (routine != "on_destroy")
        report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_direct_x_error(const std::string& routine, int32_t code)
{
    if (code == result_code::ok || code == result_code::unsupported)
        return;
    bool fatal = is_fatal_direct_draw_code(code);
    bool ends = fatal || !direct_draw_error_names().contains(code);
    die_error_raised = fatal;
    const std::string& name = error_name(direct_draw_error_names(), code);
    append_line(full_stamp(*this) + "\tDIRECTX FAILED(" + routine + "):  " + name);
    if (report_in_progress)
        return;
    ReportScope report;
    report_step("the error box", [&] {
        message_box().show(this, "DIRECTX FAILED:  " + name, routine, MessageBoxIcon::information);
    });
    if (!ends)
        return;
    report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_direct_sound_error(const std::string& routine, int32_t code)
{
    const std::string& name = error_name(direct_sound_error_names(), code);
    append_line(short_stamp() + "\tDIRECTSOUND FAILED(" + routine + "):  " + name);
    if (report_in_progress)
        return;
    ReportScope report;
    report_step("the error box", [&] {
        message_box().show(this, "DIRECTSOUND FAILED:  " + name, routine, MessageBoxIcon::information);
    });
    report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_error_and_report(const std::string& routine, const std::string& text)
{
    append_line(full_stamp(*this) + "\tFAILED(" + routine + "):  " + text);
    if (report_in_progress)
        return;
    ReportScope report;
    report_step("store_error_saved_game", [&] { store_error_saved_game(); });
    report_step("the error box", [&] {
        message_box().show(this, "FAILED(" + routine + "):  " + text, "Error", MessageBoxIcon::stop);
    });
}

} // namespace qvk
