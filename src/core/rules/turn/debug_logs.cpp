// The debug logs under DEBUGLOGS: the headers of the planning and decision logs, and the one way every log
// is written. A log is a help for the developer; failing to write one never costs the player a turn.
#include "rules/turn/debug_logs.h"

#include <cstdio>

#include "model/campaign.h"
#include "platform/file_system.h"
#include "rules/game.h"
#include "support/failure.h"

namespace qvk {

namespace {

// Written once at the top of the planning log: the codes of its lines.
constexpr const char* planning_definitions =
    "PLANNING DEFINITIONS\n"
    "====================\n"
    "|O|  = TACTICAL_DEFENCE / TACTICAL_THREAT < CANCEL_RATIO \n"
    "|O|a = #GOAL_POSITION ACHIEVED \n"
    "|O|b = #FRIENDLY_POSITION FAILURE \n"
    "|O|c = #VARIABLE_CONDITION FAILURE \n"
    "|O|d = #TACTICAL_CONDITION FAILURE \n"
    "|O|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|D|  = TACTICAL_THREAT / TACTICAL_DEFENCE < CANCEL_RATIO \n"
    "|D|a = #GOAL_POSITION LOST \n"
    "\n"
    "|G|b = #FRIENDLY_POSITION FAILURE \n"
    "|G|c = #VARIABLE_CONDITION FAILURE \n"
    "|G|d = #TACTICAL_CONDITION FAILURE \n"
    "|G|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|F|a = #GOAL_POSITION LOST/ACHIEVED \n"
    "|F|b = #FRIENDLY_POSITION FAILURE \n"
    "|F|c = #VARIABLE_CONDITION FAILURE \n"
    "|F|d = #TACTICAL_CONDITION FAILURE \n"
    "|F|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BO|a = #GOAL_POSITION ACHIEVED \n"
    "|BO|b = #FRIENDLY_POSITION FAILURE \n"
    "|BO|c = #VARIABLE_CONDITION FAILURE \n"
    "|BO|d = #TACTICAL_CONDITION FAILURE \n"
    "|BO|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BA|b = #FRIENDLY_POSITION FAILURE \n"
    "|BA|c = #VARIABLE_CONDITION FAILURE \n"
    "|BA|d = #TACTICAL_CONDITION FAILURE \n"
    "|BA|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BS|a = #GOAL_POSITION LOST \n"
    "|BS|b = #FRIENDLY_POSITION FAILURE \n"
    "|BS|c = #VARIABLE_CONDITION FAILURE \n"
    "|BS|d = #TACTICAL_CONDITION FAILURE \n"
    "|BS|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BF|b = #FRIENDLY_POSITION FAILURE \n"
    "|BF|c = #VARIABLE_CONDITION FAILURE \n"
    "|BF|d = #TACTICAL_CONDITION FAILURE \n"
    "|BF|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|AT|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|ST|a = #GOAL_POSITION LOST \n"
    "|ST|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|TP| = TURNS_PASSED > PLAN_LENGTH (FLEET PLAN ONLY) \n"
    "\n"
    "|S| = PLAN SIZE FAILURE \n"
    "\n"
    "|U| = UNIT FAILURE (MISSING AT LEAST ONE: CORPS, ARMY, ENGINEERS, PARATROOPS OR TANK GROUP) \n"
    "\n"
    "\n"
    "GLOBAL VARIABLES \n"
    "================\n";

// Whether a write failure of a debug log was told already; one line on the error output is enough.
bool write_failure_told = false;

// One flag serves all logs for the whole run of the program. After the first failure, a failure on
// a different log file is not reported either.
void tell_write_failure_once(const std::string& path, const std::exception& failure)
{
    if (write_failure_told) return;
    write_failure_told = true;
    std::fprintf(stderr, "qvkgame: the debug log %s cannot be written (%s); debug logging goes on without it\n",
                 path.c_str(), failure.what());
}

} // namespace

bool debug_logging(const Game& game, bool debug_logs) { return debug_logs && game.options->ai; }

void append_debug_log(const Game& game, const std::string& file_name, const std::string& text)
{
    // The folder name is added without a separator, so execution_path has to end with one.
    const std::string folder = game.execution_path + "DEBUGLOGS";
    try {
        file_system::make_folder(folder);
        file_system::append_file(folder + "\\" + file_name, text);
    } catch (const std::exception& failure) {
        // Exceptions derived from std::exception stop here, so a caller in the middle of a turn
        // phase carries on and cannot tell that the text was lost.
        tell_write_failure_once(folder + "\\" + file_name, failure);
    }
}

std::string debug_log_date(const Game& game)
{
    const Date& date = game.campaign->date;
    // "09/01/1939" takes ten characters and a terminator, so 16 bytes are enough; snprintf would
    // cut a longer text short instead of writing past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), date.year());
    return text;
}

// The presence of the file alone decides, not its content. A caller therefore has to write the
// header before its first append, since a file created by append_debug_log would keep the header
// out for good. Repeated calls are harmless: the header is added again only after the file has
// been removed.
void write_debug_log_header(const Game& game, const std::string& file_name, const std::string& header)
{
    const std::string folder = game.execution_path + "DEBUGLOGS";
    try {
        file_system::make_folder(folder);
        // The folder is made first so that there is something to list on the first run. The names
        // are compared exactly as the folder gives them.
        for (const auto& entry : file_system::list_folder(folder))
            if (entry.name == file_name) return;
        file_system::append_file(folder + "\\" + file_name, header);
    } catch (const std::exception& failure) {
        tell_write_failure_once(folder + "\\" + file_name, failure);
    }
}

void set_planning_log_header(const Game& game)
{
    guarded_engine("set_planning_log_header", [&] {
        // The whole header is put together on each call, even when the file exists and
        // write_debug_log_header then drops it. The variable values found in the log are therefore
        // those of the moment the file was created, not of later turns.
        std::string header = planning_definitions;
        const Array<int>& variables = game.campaign->global_variables_array;
        // Ten lines come out whatever the campaign defines: if the array has no index 7, the line
        // reads "GV|7| = 0".
        for (int32_t i = 1; i <= 10; ++i)
            header += "GV|" + std::to_string(i) +
                      "| = " + std::to_string(variables.valid_index(i) ? variables.item(i) : 0) + "\n";
        header += "\n\nREMOVED PLANS \n=============\n";
        write_debug_log_header(game, "planning.log", header);
    });
}

void set_decision_log_header(const Game& game)
{
    // handle_decision_scripts calls this on each logged pass and relies on the header being
    // written just once per file.
    guarded_engine("set_decision_log_header",
                   [&] { write_debug_log_header(game, "decision.log", "DECISIONS \n=========\n"); });
}

} // namespace qvk
