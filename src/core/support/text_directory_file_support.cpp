#include "support/text_directory_file_support.h"

#include <algorithm>

#include "platform/file_system.h"

namespace qvk {
namespace {

constexpr std::string_view white_space = " \t\n\v\f\r";

// Calls the test on each line of the text from the top; gives the first line it accepts.
template <typename Test>
std::optional<std::string_view> first_line(std::string_view text, Test test)
{
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (test(line)) return line;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<std::string_view> first_line_with_key(std::string_view text, std::string_view key)
{
    return first_line(text, [key](std::string_view line) { return line_has_key(line, key); });
}

std::string read_whole_text(std::string_view file_name)
{
    return file_system::read_text_file(file_name, largest_keyed_text_file);
}

// The text without the byte-order mark that an editor may put before a UTF-8 file's first line: the first key
// starts the line after it.
std::string read_keyed_text(std::string_view file_name)
{
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::string text = read_whole_text(file_name);
    if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
    return text;
}

// A key of the usual form, "#" and a name up to its one "=", is found in a line by the "=" that ends it:
// it is the text from one of the "#" before that "=", with no other "=" between them.
bool has_usual_form(std::string_view key)
{
    return key.size() >= 2 && key.front() == '#' && key.find('=') == key.size() - 1;
}

} // namespace

bool line_has_key(std::string_view line, std::string_view key)
{
    return key.size() <= line.size() && line.find(key) != std::string_view::npos;
}

std::optional<std::string> file_key_value(std::string_view key, std::string_view file_name)
{
    const std::string text = read_keyed_text(file_name);
    const std::optional<std::string_view> line = first_line_with_key(text, key);
    if (!line) return std::nullopt;
    return std::string(line->substr(key.size()));
}

std::optional<std::string> file_key_text(std::string_view key, std::string_view file_name)
{
    std::optional<std::string> value = file_key_value(key, file_name);
    if (value) *value = trimmed(*value);
    return value;
}

bool file_has_key(std::string_view key, std::string_view file_name)
{
    return first_line_with_key(read_keyed_text(file_name), key).has_value();
}

bool file_has_line(std::string_view line_text, std::string_view file_name)
{
    const std::string text = read_keyed_text(file_name);
    return first_line(text, [line_text](std::string_view line) { return line == line_text; }).has_value();
}

void replace_in_file(std::string_view old_text, std::string_view new_text, std::string_view file_name)
{
    // The file is written back as it was, a byte-order mark included.
    const std::string text = read_whole_text(file_name);
    std::string replaced;
    replaced.reserve(text.size());
    size_t from = 0;
    if (!old_text.empty()) {
        for (size_t at = text.find(old_text); at != std::string::npos; at = text.find(old_text, from)) {
            replaced.append(text, from, at - from);
            replaced += new_text;
            from = at + old_text.size();
        }
    }
    replaced.append(text, from);
    file_system::write_file(file_name, replaced);
}

KeyedTextFile::KeyedTextFile(std::string_view file_name, const std::vector<std::string>& keys)
    : text_(read_keyed_text(file_name))
{
    size_t longest = 0;
    for (const std::string& key : keys) {
        if (!has_usual_form(key)) continue;
        first_line_of_key_.emplace(key, std::nullopt);
        longest = std::max(longest, key.size());
    }
    const std::string_view text(text_);
    for (size_t line_start = 0; line_start < text.size();) {
        const size_t line_end = std::min(text.find('\n', line_start), text.size());
        const std::string_view line = text.substr(line_start, line_end - line_start);
        // Each "=" looks back for the "#" that could start a key ending there; the looks of two "=" never
        // overlap, so the pass reads each character at most twice.
        size_t after_last_equals = 0;
        for (size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
            const size_t earliest =
                at + 1 >= longest ? std::max(after_last_equals, at + 1 - longest) : after_last_equals;
            for (size_t start = at; start-- > earliest;) {
                if (line[start] != '#') continue;
                const auto key = first_line_of_key_.find(std::string(line.substr(start, at + 1 - start)));
                if (key != first_line_of_key_.end() && !key->second) key->second = line;
            }
            after_last_equals = at + 1;
        }
        line_start = line_end + 1;
    }
}

std::optional<std::string_view> KeyedTextFile::line_with_key(std::string_view key) const
{
    const auto found = first_line_of_key_.find(std::string(key));
    // A key the table was not made for is looked up the slow way.
    if (found == first_line_of_key_.end()) return first_line_with_key(text_, key);
    return found->second;
}

std::optional<std::string> KeyedTextFile::key_value(std::string_view key) const
{
    const std::optional<std::string_view> line = line_with_key(key);
    if (!line) return std::nullopt;
    return std::string(line->substr(key.size()));
}

std::optional<std::string> KeyedTextFile::key_text(std::string_view key) const
{
    std::optional<std::string> value = key_value(key);
    if (value) *value = trimmed(*value);
    return value;
}

bool KeyedTextFile::has_key(std::string_view key) const { return line_with_key(key).has_value(); }

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(white_space);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace qvk
