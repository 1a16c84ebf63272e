// The window's four loggers, their line formats and what they do after the line.
//
// Reporting a failure must never fail into a second report: once a window logger has written its line it
// holds the "report in progress" mark while it shows the box, stores ERROR.sav and closes the window. A
// failure during those steps writes its own line (through the guards) and leaves that step; the report goes
// on and the program ends once, with exit code 1.
#include "window/strategy_game_window.h"

#include <set>
#include <utility>

#include "rules/turn/store_error_saved_game.h"
#include "support/direct_x_error_names.h"
#include "support/error_log.h"
#include "window/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace qvk {

namespace {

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

void StrategyGameWindow::log_error(const std::string& routine, const std::string& text, std::optional<int32_t> code)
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
    append_error_log_line(full_stamp(*this) + "\tFAILED(" + routine + "):  " + text);
    if (error_report_in_progress()) return;
    ErrorReportScope report;
    report_step("the error box",
                [&] { message_box().show(this, "FAILED(" + routine + "):  " + text, "Error", MessageBoxIcon::stop); });
    report_step("store_error_saved_game", [&] { store_error_saved_game(); });
    if (routine != "on_destroy") report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_direct_x_error(std::string_view routine, int32_t code)
{
    if (code == result_code::ok || code == result_code::unsupported) return;
    bool fatal = is_fatal_direct_draw_code(code);
    bool ends = fatal || !direct_draw_error_names().contains(code);
    // A result the program survives is reported once for each routine and code: a blit failing inside a
    // repaint loop would otherwise open box after box.
    static std::set<std::pair<std::string, int32_t>> survived;
    if (!ends && !survived.insert({std::string(routine), code}).second) return;
    die_error_raised = fatal;
    const std::string& name = error_name(direct_draw_error_names(), code);
    append_error_log_line(full_stamp(*this) + "\tDIRECTX FAILED(" + std::string(routine) + "):  " + name);
    if (error_report_in_progress()) return;
    ErrorReportScope report;
    report_step("the error box", [&] {
        message_box().show(this, "DIRECTX FAILED:  " + name, std::string(routine), MessageBoxIcon::information);
    });
    if (!ends) return;
    report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_direct_sound_error(const std::string& routine, int32_t code)
{
    const std::string& name = error_name(direct_sound_error_names(), code);
    append_error_log_line("[" + log_date_time_text(local_log_time()) + "]" + "\tDIRECTSOUND FAILED(" + routine +
                          "):  " + name);
    if (error_report_in_progress()) return;
    ErrorReportScope report;
    report_step("the error box", [&] {
        message_box().show(this, "DIRECTSOUND FAILED:  " + name, routine, MessageBoxIcon::information);
    });
    report_step("on_destroy", [&] { on_destroy(); });
    end_program();
}

void StrategyGameWindow::log_error_and_report(const std::string& routine, const std::string& text)
{
    append_error_log_line(full_stamp(*this) + "\tFAILED(" + routine + "):  " + text);
    if (error_report_in_progress()) return;
    ErrorReportScope report;
    report_step("store_error_saved_game", [&] { store_error_saved_game(); });
    report_step("the error box",
                [&] { message_box().show(this, "FAILED(" + routine + "):  " + text, "Error", MessageBoxIcon::stop); });
}

void StrategyGameWindow::store_error_saved_game()
{
    qvk::store_error_saved_game(*this, execution_path(), game_options().get(),
                                [this](std::string_view key) { return window_text(key); });
}

} // namespace qvk
