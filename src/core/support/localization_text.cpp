/*
 * Fills one list of texts by key position and answers lookups from it. Verifying reads the file by
 * itself and leaves the list alone; loading rebuilds the list with one entry for each key, and
 * lookups, overlays and replacements then reach the entries by position. A load has to come first:
 * with an empty list the overlay and replacement loops do nothing and lookups give the empty text.
 * The entries carry no key, so the key list must keep its order after a load.
 */
#include "support/localization_text.h"

#include <algorithm>
#include <utility>

#include "platform/file_system.h"
#include "support/text_directory_file_support.h"

namespace qvk {

bool LocalizationText::verify_localization_file(std::string_view file_name)
{
    const KeyedTextFile file(file_name, text_keys());
    for (const std::string& key : text_keys()) {
        if (!file.has_key(key) && !fallback_text(key)) {
            last_localization_text_error_string =
                std::string(file_system::file_name_part(file_name)) + ":  Could not find " + key;
            return false;
        }
    }
    return true;
}

void LocalizationText::load_localized_texts(std::string_view file_name)
{
    const KeyedTextFile file(file_name, text_keys());
    localized_text_list.clear();
    for (const std::string& key : text_keys()) {
        std::optional<std::string> text = file.key_text(key);
        if (const std::string* fallback = fallback_text(key); !text && fallback) text = *fallback;
        // An entry is added even when there is no text: leaving it out would shift every later
        // text to the wrong key.
        localized_text_list.push_back(std::move(text));
    }
}

// Compares the whole key with a small fixed table. The pointer leads into static storage, so it
// stays valid after the return; null marks a key the file itself must hold.
const std::string* ApplicationText::fallback_text(std::string_view key) const
{
    static const std::pair<std::string_view, std::string> added[] = {
        {"#GAME_RESEARCH_WARNING_3=", "Giving back this chit would take your MPP past 9999."},
        {"#CHOOSE_SIDE_DIFFICULTY_HINT=", "Difficulty: how much the computer produces"},
        {"#CHOOSE_SIDE_BONUS_HINT=", "Experience bonus of the computer's units"},
        {"#CHOOSE_SIDE_TIMER_HINT=", "Minutes each side has for a turn (0: no limit)"},
        {"#NETWORK_WAIT_ESCAPE_HINT=", "Press Esc to stop waiting."},
        {"#TABLE_BUTTON=", "Table"},
        {"#CLOSE_BUTTON=", "Close"},
        {"#LOSSES_BUTTON=", "Losses"},
        {"#START_BUTTON=", "Start"},
        {"#VICTORY_CONDITIONS_BUTTON=", "Victory Conditions"},
        {"#ADVANCED_BUTTON=", "Advanced"},
        {"#YES_BUTTON=", "Yes"},
        {"#NO_BUTTON=", "No"},
        {"#HONOURS_BUTTON=", "Honours"},
        {"#WAR_MAP_BUTTON=", "War Map"},
        {"#CONVOY_MAP_BUTTON=", "Convoy Map"},
        {"#RETURN_BUTTON=", "Return"},
        {"#DECLARE_WAR_BUTTON=", "Declare War"},
        {"#ACTIVATIONS_BUTTON=", "Activations"},
        {"#BUY_BUTTON=", "Buy"},
        {"#QUEUE_BUTTON=", "Queue"},
        {"#SCRIPTS_BUTTON=", "Scripts"},
        {"#WAR_OVER_TEXT_1=", "The War Is Over"},
        {"#WAR_OVER_TEXT_2=", "The map and the reports stay open."},
        {"#WAR_OVER_TEXT_3=", "Quit (Ctrl+Q) returns to the main menu."},
        {"#SAVED_GAME_TEXT_24=", "The last game is over: there is no game to continue."},
        {"#ENEMY_PORT_TEXT=", "An enemy port cannot be entered"},
        {"#BACK_BUTTON=", "Back"},
        {"#GAME_SAVED_TEXT=", "Saved:"},
        {"#UNIT_BOUGHT_TEXT=", "Bought:"},
        {"#HOTSEAT_HAND_OVER_TEXT=", "Press OK when this side's player is at the screen."},
    };
    for (const auto& [added_key, text] : added)
        if (added_key == key) return &text;
    return nullptr;
}

const std::string& LocalizationText::localized_text(std::string_view key) const
{
    static const std::string no_text;
    const std::vector<std::string>& keys = text_keys();
    // An unknown key gives keys.size(), which a loaded list does not exceed, so the one test below
    // catches both that case and a list not yet loaded.
    const auto position = std::find(keys.begin(), keys.end(), key) - keys.begin();
    if (static_cast<size_t>(position) >= localized_text_list.size()) return no_text;
    const std::optional<std::string>& text = localized_text_list[position];
    return text ? *text : no_text;
}

void LocalizationText::apply_custom_localized_texts(std::string_view file_name)
{
    const std::vector<std::string>& keys = text_keys();
    const KeyedTextFile file(file_name, keys);
    // Goes by position instead of looking keys up, so a key that stands twice has both its entries
    // replaced.
    for (size_t i = 0; i < keys.size() && i < localized_text_list.size(); ++i) {
        if (std::optional<std::string> text = file.key_text(keys[i])) localized_text_list[i] = std::move(*text);
    }
}

void LocalizationText::set_localized_text(std::string_view key, const std::string& text)
{
    const std::vector<std::string>& keys = text_keys();
    for (size_t i = 0; i < keys.size() && i < localized_text_list.size(); ++i) {
        // Containment, not equality: the # and = of a full key keep neighbours apart, so
        // #SAVED_GAME_TEXT_2= does not match #SAVED_GAME_TEXT_24=, while a bare SAVED_GAME_TEXT_2
        // would match both.
        if (keys[i].find(key) != std::string::npos) localized_text_list[i] = text;
    }
}

const std::vector<std::string>& ApplicationText::folder_text_keys()
{
    static const std::vector<std::string> keys = {
        "#SAVE=",
        "#AUTOSAVE=",
        "#MULTIPLAYER=",
        "#CAMPAIGNS=",
        "#SAVED_GAME_TEXT_2=",
        "#SAVED_GAME_TEXT_3=",
        "#SAVED_GAME_TEXT_4=",
    };
    return keys;
}

void ApplicationText::apply_campaign_localized_texts(std::string_view file_name)
{
    if (!file_system::exists(file_name)) return;
    std::vector<std::string> folder_texts;
    // Kept as copies: localized_text returns a reference into the list, and the overlay that
    // follows may overwrite the text behind it.
    for (const std::string& key : folder_text_keys()) folder_texts.push_back(localized_text(key));
    apply_custom_localized_texts(file_name);
    for (size_t i = 0; i < folder_texts.size(); ++i) set_localized_text(folder_text_keys()[i], folder_texts[i]);
}

} // namespace qvk
