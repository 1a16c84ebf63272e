// The game's localised texts: every word the game shows is looked up by its key in one list of texts read
// from localization.txt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvk {

class LocalizationText {
public:
    virtual ~LocalizationText() = default;

    // The keys, in list order (position i of the list holds the text of key i).
    virtual const std::vector<std::string>& text_keys() const = 0;

    // The text a key falls back to when the file lacks it; none for a key every file must hold.
    virtual const std::string* fallback_text(std::string_view) const { return nullptr; }

    // True when every key without a fallback occurs in the file. Otherwise false, and
    // last_localization_text_error_string names the file and the first missing key in list order:
    // "localization.txt:  Could not find #WEBSITE=".
    bool verify_localization_file(std::string_view file_name);

    // Replaces the list with the trimmed text of every key in the file (its fallback, or none, for a key the
    // file lacks).
    void load_localized_texts(std::string_view file_name);

    // The text of the key; the same string object on every call until the next load. A key the file lacked,
    // a key outside the list, or a call before any load gives the empty text.
    const std::string& localized_text(std::string_view key) const;

    // Lays a campaign's own texts over the loaded ones: the keys the file holds get its texts, at every
    // position where they stand in the list; the others keep theirs.
    void apply_custom_localized_texts(std::string_view file_name);

    // Every entry whose key contains the given key gets the text.
    void set_localized_text(std::string_view key, const std::string& text);

    std::vector<std::optional<std::string>> localized_text_list;
    std::string last_localization_text_error_string;
};

// The texts of the game itself, with its fixed list of 629 keys.
class ApplicationText : public LocalizationText {
public:
    const std::vector<std::string>& text_keys() const override { return application_text_keys(); }
    // The keys the game added to the texts every localization.txt holds, in English when a file lacks them.
    const std::string* fallback_text(std::string_view key) const override;

    // Built once, shared by the whole program. Five keys stand twice; a lookup uses the first.
    static const std::vector<std::string>& application_text_keys();

    // The texts that name folders on disk; a campaign's own texts never change them.
    static const std::vector<std::string>& folder_text_keys();

    // A campaign with custom texts: lays the campaign's localization.txt over the texts but keeps the folder
    // names. Does nothing when the file is missing.
    void apply_campaign_localized_texts(std::string_view file_name);
};

} // namespace qvk
