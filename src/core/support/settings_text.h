// Settings files: qvk.ini in the program folder and a campaign's campaign.ini. Each key stands on a line
// of its own, followed by one blank and a whole number ("#SOUND_EFFECTS= 0").
//
// Settings change only by rewriting the file and loading it again: write_setting and flip_setting do both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvk {

// A decimal number: blanks, an optional sign, digits with an optional decimal point and fraction or a
// decimal point and digits, an optional exponent ("e" or "E", an optional sign, digits), blanks. Tabs and
// any other character make it invalid, and so does a text of blanks alone.
bool is_valid_number(std::string_view text);

class SettingsText {
public:
    virtual ~SettingsText() = default;

    // The keys, in list order (position i of the list holds the value of key i).
    virtual const std::vector<std::string>& settings_keys() const = 0;

    // True when every key occurs and every value is a valid number. Otherwise false, and
    // last_settings_text_error_string names the first fault in list order, every missing key before any
    // bad number: "qvk.ini:  Could not find #TIMER=" or "qvk.ini:  #TIMER is not a valid number".
    bool verify_settings_file(std::string_view file_name);

    // Replaces the list with the value of every key in the file (0 for a missing key or a bad number).
    void load_settings(std::string_view file_name);

    // The value of the key; 0 for a key outside the list or before any load.
    float setting_value(std::string_view key) const;

    // The value cut to a whole number toward zero, as every user of a setting takes it (held within the
    // range of an int).
    int setting_whole_number(std::string_view key) const;

    // A switch is on when its value, cut toward zero, is 1: 1.9 is on, 2 and 0.5 are off.
    bool setting_is_on(std::string_view key) const { return setting_whole_number(key) == 1; }

    // Writes the whole number (for a switch 0 or 1) over the key's current whole number, then loads the
    // file again. It takes effect only when the file holds the key, one blank and the current number in that
    // form; otherwise the file and the setting stay as they were.
    void write_setting(std::string_view key, int value, std::string_view file_name);

    // Flips a switch by whole lines: key " 0" becomes key " 1" when the file holds that line, else key " 1"
    // becomes key " 0" when it holds that one; then loads the file again.
    void flip_setting(std::string_view key, std::string_view file_name);

    std::vector<float> settings_list;
    std::string last_settings_text_error_string;
};

// The settings of the game in qvk.ini: 37 keys.
class ApplicationSettingsText : public SettingsText {
public:
    const std::vector<std::string>& settings_keys() const override { return application_settings_keys(); }
    static const std::vector<std::string>& application_settings_keys();
};

// The four switches of a campaign's campaign.ini.
class CampaignSettingsText : public SettingsText {
public:
    const std::vector<std::string>& settings_keys() const override { return campaign_settings_keys(); }
    static const std::vector<std::string>& campaign_settings_keys();
};

} // namespace qvk
