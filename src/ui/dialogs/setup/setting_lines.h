// How the set-up dialogs write a setting: the key's line becomes the key, one blank and the value,
// whatever form the line had before, so that what a dialog shows after a click is what the file holds.
// Every other line stays byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvk {

class SettingsText;

// Replaces the first line that starts with the key by the new line; a file with no such line gets the new
// line at its end. A key is matched only at the start of a line, so a text that holds a key further on
// (a typed profile name) never takes the key's place. The new line must not hold a line break. Written
// through the one file writer.
void write_key_line(std::string_view key, std::string_view new_line, std::string_view file_name);

// The rest of the first line that starts with the key, untrimmed; none when no line starts with it.
std::optional<std::string> key_line_value(std::string_view key, std::string_view file_name);

// Writes "key value" as above, then loads the settings from the file again.
void set_setting_line(SettingsText& settings, std::string_view key, int value, std::string_view file_name);

} // namespace qvk
