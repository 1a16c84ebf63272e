// What the core asks of whoever reports a failure to the player: the two loggers that the guard of the
// window and the storage routines call. The game window implements it (window/strategy_game_window.h);
// the core itself never includes the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qvk {

class ErrorReporter {
public:
    // Logs the full line, shows the "Error" box, stores ERROR.sav, closes the window and ends the program
    // (a display or sound code the program survives returns instead).
    virtual void log_error(const std::string& routine, const std::string& text, std::optional<int32_t> code = {}) = 0;
    // Logs the full line, stores ERROR.sav and shows the "Error" box; the program goes on.
    virtual void log_error_and_report(const std::string& routine, const std::string& text) = 0;

protected:
    ~ErrorReporter() = default;
};

} // namespace qvk
