// The debug log of one phase of the end of turn.
#include "rules/turn/turn_phase_log.h"

#include <utility>

#include "rules/turn/debug_logs.h"

namespace qvk {

TurnPhaseLog::TurnPhaseLog(const Game& game, bool logging, std::string file_name,
                           const std::function<void()>& set_header)
    : game_(game), logging_(logging), file_name_(std::move(file_name))
{
    if (!logging_) return;
    set_header();
    write("\n" + debug_log_date(game_) + "\n");
}

void TurnPhaseLog::write(const std::string& text)
{
    if (logging_) text_ += text;
}

void TurnPhaseLog::close()
{
    if (!text_.empty()) append_debug_log(game_, file_name_, text_);
}

} // namespace qvk
