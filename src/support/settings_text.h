// Settings files: qvk.ini in the program folder and a campaign's campaign.ini. Each key stands on a line
// of its own, followed by one blank and a whole number ("#SOUND_EFFECTS= 0").
//
// Settings change only by rewriting the file and loading it again. A writer flips a switch with
// replace_in_file (key + " 0" by key + " 1", or the reverse) or changes a number by replacing key, one
// blank and the old whole number by key, one blank and the new one; then it calls load_settings.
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
