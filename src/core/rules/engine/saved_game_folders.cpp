/*
 * Builds the folder and file names that saved games are stored under, out of the texts a caller's
 * lookup gives for each key. The functions keep no state: the options choose the folder, and the
 * campaign, the tag and the texts make the name of an e-mail turn. The tag makes a round trip,
 * drawn at random, written as the last part of the name before the extension, and read back from
 * there, so writer and reader must agree on its length, digits and separator.
 */
#include "rules/engine/saved_game_folders.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "model/campaign.h"
#include "platform/file_system.h"
#include "support/options.h"

namespace qvk {

std::optional<std::string> save_folder_of_play_mode(const Options& options, const TextOfKey& text)
{
    // Tested before the other modes, so a game with both `ai` and `hotseat` set goes to the
    // "#SAVE=" folder.
    if (options.ai) return text("#SAVE=");
    const char* mode_key = options.hotseat   ? "#SAVED_GAME_TEXT_2="
                           : options.email   ? "#SAVED_GAME_TEXT_3="
                           : options.network ? "#SAVED_GAME_TEXT_4="
                                             : nullptr;
    if (!mode_key) return std::nullopt;
    return text("#MULTIPLAYER=") + "\\" + text(mode_key);
}

std::string email_save_folder(const TextOfKey& text)
{
    return text("#MULTIPLAYER=") + "\\" + text("#SAVED_GAME_TEXT_3=");
}

std::string autosave_file_name(const TextOfKey& text) { return text("#AUTOSAVE=") + ".sav"; }

namespace {
constexpr size_t game_tag_length = 8;
constexpr std::string_view tag_separator = " - ";

bool is_game_tag(std::string_view tag)
{
    // Lower-case digits only, which is what %08x writes: "3F9A12BC" is no tag.
    return tag.size() == game_tag_length && tag.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
} // namespace

std::string file_date_text(const Date& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", int(date.year()), int(date.month()), int(date.day()));
    return text;
}

std::string new_email_game_tag()
{
    std::random_device device;
    char tag[game_tag_length + 1];
    // Padding with zeros keeps the length fixed: 0x2a becomes "0000002a". Eight digits and the
    // terminator fill the buffer exactly.
    std::snprintf(tag, sizeof tag, "%08x", unsigned(device()));
    return tag;
}

std::string email_game_tag_of_file(std::string_view file_name)
{
    constexpr std::string_view extension = ".sav";
    if (!file_name.ends_with(extension)) return {};
    file_name.remove_suffix(extension.size());
    // At least 11 characters must be left, 8 of tag and 3 of separator; for fewer than 8 the
    // subtractions below would wrap round.
    if (file_name.size() < game_tag_length + tag_separator.size()) return {};
    const std::string_view tag = file_name.substr(file_name.size() - game_tag_length);
    const std::string_view before = file_name.substr(0, file_name.size() - game_tag_length);
    // A name ending in "1939-09-15.sav" offers "39-09-15", whose dashes are no hexadecimal digits,
    // so the answer is empty.
    return is_game_tag(tag) && before.ends_with(tag_separator) ? std::string(tag) : std::string();
}

std::string email_turn_file_name(const Campaign& campaign, const std::string& game_tag, const TextOfKey& text)
{
    constexpr size_t longest_campaign_name = 64;
    std::string name = campaign.name.substr(0, longest_campaign_name);
    for (char& c : name)
        if (!file_system::is_plain_file_name(std::string_view(&c, 1))) c = '_';
    const std::string date = file_date_text(campaign.date);
    const std::string side = text(campaign.axis_turn ? "#SAVED_GAME_TEXT_7=" : "#SAVED_GAME_TEXT_8=");
    // A tag of another form is left out, so that a tag that is written can also be read back.
    const std::string tag = is_game_tag(game_tag) ? std::string(tag_separator) + game_tag : std::string();
    const std::string file_name = (name.empty() ? "" : name + " - ") + side + " - " + date + tag + ".sav";
    // The side's text is the game's own; a text file that makes it unfit for a file name still gets a file.
    return file_system::is_plain_file_name(file_name) ? file_name : date + tag + ".sav";
}

} // namespace qvk
