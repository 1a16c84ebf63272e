/*
 * Reads numeric settings by key into a list of floats, and changes single settings by rewriting
 * their line in the file. Checking and loading share one definition of a valid number, so a text
 * the check refuses loads as 0. The list holds one value for each key in key order, and lookups go
 * by that position. Both ways of changing a setting edit the file first and then reload the whole
 * list from it.
 */
#include "support/settings_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/file_system.h"
#include "support/text_directory_file_support.h"

namespace qvk {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number between the blanks, or an empty view when the text holds only blanks.
std::string_view without_blanks(std::string_view text)
{
    // Only spaces are trimmed; a tab stays in the text and makes the number invalid.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value of a valid number; 0 for anything else.
float number_value(std::string_view text)
{
    if (!is_valid_number(text)) return 0.0f;
    std::string_view number = without_blanks(text);
    // std::from_chars takes a leading minus but not a plus, so "+5" would fail without this.
    if (number.front() == '+') number.remove_prefix(1);
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(number.data(), number.data() + number.size(), value);
    // On this error from_chars leaves the value unchanged, so the result has to be worked out from
    // the text.
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond any double: a large exponent goes to infinity, a large negative one to zero.
        const size_t exponent = number.find_first_of("eE");
        // The character after the e exists because the number was checked above. "1e-999" has a
        // minus there and gives 0; "-1e999" has a 9 there and becomes minus infinity.
        const bool tiny = exponent != std::string_view::npos && number[exponent + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
        if (number.front() == '-') value = -value;
    }
    return static_cast<float>(value);
}

} // namespace

// Walks the text once with i: an optional sign, digits with an optional point, an optional
// exponent. A blank text fails for want of digits, and words such as "inf" or "nan", which
// from_chars would take, are refused too.
bool is_valid_number(std::string_view text)
{
    const std::string_view number = without_blanks(text);
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < number.size() && is_digit(number[i])) ++i;
        return i - start;
    };
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    size_t mantissa_digits = digits();
    if (i < number.size() && number[i] == '.') {
        ++i;
        mantissa_digits += digits();
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "." and "-" do not.
    if (mantissa_digits == 0) return false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Anything left over makes the text invalid, such as the x in "12x".
    return i == number.size();
}

bool SettingsText::verify_settings_file(std::string_view file_name)
{
    const std::string name(file_system::file_name_part(file_name));
    const KeyedTextFile file(file_name, settings_keys());
    for (const std::string& key : settings_keys()) {
        if (!file.has_key(key)) {
            last_settings_text_error_string = name + ":  Could not find " + key;
            return false;
        }
    }
    // A second pass, so that a missing key is reported before any bad number, wherever the two
    // stand in the list.
    for (const std::string& key : settings_keys()) {
        if (!is_valid_number(file.key_value(key).value_or(""))) {
            // Drops the closing = from the key: "#TIMER=" is reported as "#TIMER". Every key
            // therefore has to end with that sign.
            last_settings_text_error_string = name + ":  " + key.substr(0, key.size() - 1) + " is not a valid number";
            return false;
        }
    }
    return true;
}

void SettingsText::load_settings(std::string_view file_name)
{
    const KeyedTextFile file(file_name, settings_keys());
    settings_list.clear();
    for (const std::string& key : settings_keys())
        settings_list.push_back(number_value(file.key_value(key).value_or("")));
}

float SettingsText::setting_value(std::string_view key) const
{
    const std::vector<std::string>& keys = settings_keys();
    // An unknown key lands at keys.size(), past the end of the loaded values, and so gives 0, as
    // does any key before the first load.
    const auto position = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    return position < settings_list.size() ? settings_list[position] : 0.0f;
}

int SettingsText::setting_whole_number(std::string_view key) const
{
    const float value = setting_value(key);
    // std::clamp would let NaN through, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    constexpr float lowest = static_cast<float>(std::numeric_limits<int>::min());
    // Floats this large lie 128 apart, and the next one up is 2^31 itself, which an int cannot
    // hold.
    constexpr float highest = 2147483520.0f; // the largest float below 2^31
    // The conversion cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

void SettingsText::write_setting(std::string_view key, int value, std::string_view file_name)
{
    const std::string line = std::string(key) + " ";
    // The line to look for is rebuilt from the loaded value, so the list must match the file when
    // this is called. With 5 loaded and 10 given, "#TIMER= 5" is to become "#TIMER= 10".
    replace_in_file(line + std::to_string(setting_whole_number(key)), line + std::to_string(value), file_name);
    load_settings(file_name);
}

// Goes by the lines in the file, not by the loaded value. The second test runs only when the first
// fails; otherwise a setting just switched on would be switched off again. A value other than 0 or
// 1 matches neither line, and nothing is replaced.
void SettingsText::flip_setting(std::string_view key, std::string_view file_name)
{
    const std::string off = std::string(key) + " 0";
    const std::string on = std::string(key) + " 1";
    if (file_has_line(off, file_name))
        replace_in_file(off, on, file_name);
    else if (file_has_line(on, file_name))
        replace_in_file(on, off, file_name);
    load_settings(file_name);
}

const std::vector<std::string>& ApplicationSettingsText::application_settings_keys()
{
    static const std::vector<std::string> keys = {
        "#ORIGINAL_SCREEN_WIDTH=",
        "#ORIGINAL_SCREEN_HEIGHT=",
        "#WINDOW_WIDTH=",
        "#WINDOW_HEIGHT=",
        "#FULL_SCREEN=",
        "#BIT_DEPTH=",
        "#3D_UNITS=",
        "#GRID=",
        "#NATIONAL_COLORS=",
        "#BORDERS=",
        "#UNIT_EXPERIENCE_MEDALS=",
        "#UNIT_STRENGTH_VALUES=",
        "#RESOURCE_STRENGTH_VALUES=",
        "#RESEARCH_VALUES=",
        "#HQ_ATTACHMENT_HIGHLIGHTS=",
        "#INTERCEPT_RANGE_HIGHLIGHTS=",
        "#ESCORT_RANGE_HIGHLIGHTS=",
        "#LAST_TURN_SUMMARY=",
        "#FOG_OF_WAR=",
        "#WEATHER=",
        "#UNDO_MOVES=",
        "#ALLOW_CHANGES=",
        "#PRODUCTION_DELAY=",
        "#SOFT_BUILD_LIMITS=",
        "#RESEARCH=",
        "#DIPLOMACY=",
        "#BORDER_STYLE=",
        "#LAND_COUNTER_STYLE=",
        "#NAVAL_COUNTER_STYLE=",
        "#TOOL_TIPS=",
        "#SOUND_EFFECTS=",
        "#IP_0=",
        "#IP_1=",
        "#IP_2=",
        "#IP_3=",
        "#TIMER=",
        "#INTERNATIONAL_DATE_FORMAT=",
    };
    return keys;
}

const std::vector<std::string>& CampaignSettingsText::campaign_settings_keys()
{
    static const std::vector<std::string> keys = {
        "#CUSTOM_BITMAPS=",
        "#CUSTOM_INTERFACE=",
        "#CUSTOM_SOUND=",
        "#CUSTOM_LOCALIZATION=",
    };
    return keys;
}

} // namespace qvk
