// Failures of the game and the one way a routine reports them.
//
// A routine that can fail wraps its body in one of the two guards, with its own name:
//
//     int GameEngine::random_integer(int low, int high)          // rules object
//     {
//         return guarded_engine("random_integer", [&] {
//             ...                                                 // may throw Failure("...")
//             return value;
//         });
//     }
//
//     void GameWindow::on_timer(int id)                           // window, dialogs, sound object
//     {
//         guarded_window(*this, "on_timer", [&] { ... });         // dialogs: *main_window,
//     }                                                           // the sound object: *parent_window
//
// guarded_engine appends the short line "FAILED(random_integer):  <text>" to ERROR\errorlog.txt and passes
// the same failure on, so a failure three calls deep in the rules object writes three lines, innermost first.
// guarded_window writes the full line, shows the "Error" box, stores the last autosave as ERROR.sav, closes
// the window and ends the program with exit code 1. A failure that carries the result code of a display or
// sound call is logged under that call's error name instead (see error_log.h). Every level logs the text of
// the first failure of the chain. Nobody formats a log line by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace qvk {

class ErrorReporter;

// A failure: its text and, for a failed display or sound call, the call's 32-bit result code.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& text) : std::runtime_error(text) {}
    Failure(const std::string& text, int32_t code) : std::runtime_error(text), code_(code) {}

    std::string text() const { return what(); }
    std::optional<int32_t> code() const { return code_; }

private:
    std::optional<int32_t> code_;
};

// Throws Failure(text, result) unless the display or sound call's result is 0 (success).
void check_result(int32_t result, const std::string& text);

namespace detail {
// Called from inside a catch handler: log the failure being handled. The engine version returns (the caller
// rethrows); the window version ends the program, or throws when the program goes on (see failure.cpp).
void report_engine_failure(std::string_view routine) noexcept;
[[noreturn]] void report_window_failure(ErrorReporter& window, std::string_view routine);
} // namespace detail

// The rules object's guard: logs the short line and passes the failure on. Returns what the body returns.
template <class Body>
decltype(auto) guarded_engine(std::string_view routine, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        detail::report_engine_failure(routine);
        throw;
    }
}

// The guard of the window, the dialogs and the sound object: reports the failure and ends the program.
template <class Body>
decltype(auto) guarded_window(ErrorReporter& window, std::string_view routine, Body&& body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        detail::report_window_failure(window, routine);
    }
}

} // namespace qvk
