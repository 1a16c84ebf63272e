// The debug log of one phase of the end of turn: with debug logging on, the log's header is made sure of,
// the date line opens the phase's block, and the lines gather while the phase runs and are written at its end.
#pragma once

#include <functional>
#include <string>

namespace qvk {

class Game;

class TurnPhaseLog {
public:
    TurnPhaseLog(const Game& game, bool logging, std::string file_name, const std::function<void()>& set_header);
    void write(const std::string& text);
    void close();

private:
    const Game& game_;
    bool logging_;
    std::string file_name_;
    std::string text_;
};

} // namespace qvk
