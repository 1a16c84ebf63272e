// The debug logs under DEBUGLOGS: the headers of the planning and decision logs, and the one way every log
// is written. A log is a help for the developer; failing to write one never costs the player a turn.
#pragma once

#include <string>

namespace qvk {

class Game;

// Whether the turn's phases write their logs: the debug logs are asked for and the computer plays.
bool debug_logging(const Game& game, bool debug_logs);

// The date of the campaign as the logs write it, "MM/DD/YYYY".
std::string debug_log_date(const Game& game);

// Appends to DEBUGLOGS\<file_name>; a failure to write is told once on the error output and never thrown.
void append_debug_log(const Game& game, const std::string& file_name, const std::string& text);

// Writes the header of a log that does not exist yet.
void write_debug_log_header(const Game& game, const std::string& file_name, const std::string& header);

void set_planning_log_header(const Game& game);
void set_decision_log_header(const Game& game);

} // namespace qvk
