// The debug log of one phase of the end of turn: with debug logging on, the log's header is made sure of,
// the date line opens the phase's block, and the lines gather while the phase runs and are written at its end.
#pragma once

#include <string>
#include <utility>

#include "window/game_window.h"

namespace qvk {

class PhaseLog {
public:
    PhaseLog(GameWindow& window, std::string file_name, void (GameWindow::*set_header)())
        : window_(window), file_name_(std::move(file_name))
    {
        if (!window_.debug_logging()) return;
        (window_.*set_header)();
        write("\n" + window_.debug_log_date() + "\n");
    }
    void write(const std::string& text)
    {
        if (window_.debug_logging()) text_ += text;
    }
    void close()
    {
        if (!text_.empty()) window_.append_debug_log(file_name_, text_);
    }

private:
    GameWindow& window_;
    std::string file_name_;
    std::string text_;
};

} // namespace qvk
