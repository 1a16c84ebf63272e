/*
 * Edits one keyed line by reading the whole text, copying it line by line with the new line put
 * in, and writing everything back. Looking up a key scans the same text for the first match.
 * Setting a number builds on the write and then reloads the settings object, so memory follows the
 * file.
 */
#include "dialogs/setup/setting_lines.h"

#include <string>

#include "platform/file_system.h"
#include "support/settings_text.h"
#include "support/text_directory_file_support.h"

namespace qvk {

void write_key_line(std::string_view key, std::string_view new_line, std::string_view file_name)
{
    const std::string text = file_system::read_text_file(file_name, largest_keyed_text_file);
    std::string written;
    written.reserve(text.size() + new_line.size() + 1);
    bool replaced = false;
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find('\n', from);
        const size_t stop = end == std::string::npos ? text.size() : end;
        const std::string_view line = std::string_view(text).substr(from, stop - from);
        // An empty key would match every line, so it matches none and the new line goes to the
        // end. After the first match, later lines with the same key are copied as they are.
        if (!replaced && !key.empty() && line.starts_with(key)) {
            written += new_line;
            replaced = true;
        } else {
            written += line;
        }
        // An unterminated last line gains no break here; from then becomes size + 1 and the loop
        // ends.
        if (end != std::string::npos) written += '\n';
        from = stop + 1;
    }
    if (!replaced) {
        // Without this break the new line would run on from an unterminated last line.
        if (!written.empty() && written.back() != '\n') written += '\n';
        written += new_line;
        written += '\n';
    }
    file_system::write_file(file_name, written);
}

std::optional<std::string> key_line_value(std::string_view key, std::string_view file_name)
{
    for (const std::string& line :
         file_system::text_lines(file_system::read_text_file(file_name, largest_keyed_text_file)))
        if (!key.empty() && line.starts_with(key)) return line.substr(key.size());
    return std::nullopt;
}

void set_setting_line(SettingsText& settings, std::string_view key, int value, std::string_view file_name)
{
    write_key_line(key, std::string(key) + " " + std::to_string(value), file_name);
    settings.load_settings(file_name);
}

} // namespace qvk
