// The turns of e-mail games a program has opened.
#include "rules/engine/opened_email_turns.h"

#include <sstream>
#include <vector>

#include "platform/file_system.h"
#include "rules/engine/saved_game_folders.h"

namespace qvk {

namespace {

// A few hundred games are more than any folder holds; a file far larger is not this one.
constexpr std::uintmax_t largest_file = 1 << 20;

struct OpenedLine {
    std::string game;
    std::string side;
    Date date;
};

const char* side_word(bool axis) { return axis ? "axis" : "allied"; }

std::string file_of(const std::string& email_folder) { return email_folder + "\\" + opened_email_turns_file_name; }

// The lines of the file that read as such; a game's name has no spaces (a campaign's name has its spaces
// replaced).
std::vector<OpenedLine> read_lines(const std::string& email_folder)
{
    std::vector<OpenedLine> lines;
    std::string text;
    try {
        text = file_system::read_text_file(file_of(email_folder), largest_file);
    } catch (const std::exception&) {
        return lines;
    }
    for (const std::string& line : file_system::text_lines(text)) {
        std::istringstream words(line);
        OpenedLine read;
        int year = 0, month = 0, day = 0;
        std::string date;
        char dash_1 = 0, dash_2 = 0;
        if (!(words >> read.game >> read.side >> date)) continue;
        std::istringstream parts(date);
        if (!(parts >> year >> dash_1 >> month >> dash_2 >> day) || dash_1 != '-' || dash_2 != '-') continue;
        if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) continue;
        read.date = Date(year, month, day);
        lines.push_back(read);
    }
    return lines;
}

std::string key_of(const std::string& game)
{
    std::string key = game.empty() ? "-" : game;
    for (char& c : key)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = '_';
    return key;
}

} // namespace

std::optional<Date> last_opened_email_turn(const std::string& email_folder, const std::string& game, bool axis)
{
    const std::string key = key_of(game);
    std::optional<Date> last;
    for (const OpenedLine& line : read_lines(email_folder))
        if (line.game == key && line.side == side_word(axis) && (!last || line.date > *last)) last = line.date;
    return last;
}

void note_opened_email_turn(const std::string& email_folder, const std::string& game, bool axis, const Date& date)
{
    const std::string key = key_of(game);
    std::string text;
    for (const OpenedLine& line : read_lines(email_folder)) {
        if (line.game == key && line.side == side_word(axis)) continue;
        text += line.game + " " + line.side + " " + file_date_text(line.date) + "\n";
    }
    text += key + " " + side_word(axis) + " " + file_date_text(date) + "\n";
    file_system::make_folder(email_folder);
    file_system::write_file(file_of(email_folder), text);
}

} // namespace qvk
