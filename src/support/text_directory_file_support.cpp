/*
 * Finds lines and keys in text files and replaces text in them. Each call reads the whole file
 * anew and keeps nothing for the next one. The lookups share one line walker that hands out views
 * into the text read, so that text has to outlive the view.
 */
#include "support/text_directory_file_support.h"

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
        // The last line may lack a newline. Without this break npos + 1 would wrap to 0 and the
        // same line would be tested forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<std::string_view> first_line_with_key(std::string_view text, std::string_view key)
{
    return first_line(text, [key](std::string_view line) { return line_has_key(line, key); });
}

} // namespace

bool line_has_key(std::string_view line, std::string_view key)
{
    return key.size() <= line.size() && line.find(key) != std::string_view::npos;
}

std::optional<std::string> file_key_value(std::string_view key, std::string_view file_name)
{
    const std::string text = file_system::read_text_file(file_name);
    const std::optional<std::string_view> line = first_line_with_key(text, key);
    if (!line) return std::nullopt;
    return std::string(line->substr(key.size()));
}

std::optional<std::string> file_key_text(std::string_view key, std::string_view file_name)
{
    std::optional<std::string> value = file_key_value(key, file_name);
    // A value of nothing but white space becomes an empty string, which still differs from the
    // nullopt of a key not found.
    if (value) *value = trimmed(*value);
    return value;
}

bool file_has_key(std::string_view key, std::string_view file_name)
{
    // The text read is a temporary that ends with this statement, so just the yes or no may leave
    // it, not the view.
    return first_line_with_key(file_system::read_text_file(file_name), key).has_value();
}

bool file_has_line(std::string_view line_text, std::string_view file_name)
{
    const std::string text = file_system::read_text_file(file_name);
    return first_line(text, [line_text](std::string_view line) { return line == line_text; }).has_value();
}

void replace_in_file(std::string_view old_text, std::string_view new_text, std::string_view file_name)
{
    const std::string text = file_system::read_text_file(file_name);
    std::string replaced;
    replaced.reserve(text.size());
    size_t from = 0;
    // An empty old_text would be found at the same place without end, so the text is then written
    // back unchanged.
    if (!old_text.empty()) {
        for (size_t at = text.find(old_text); at != std::string::npos; at = text.find(old_text, from)) {
            replaced.append(text, from, at - from);
            replaced += new_text;
            // The search resumes behind the match in the old text, so inserted text is not
            // searched again: "aa" to "b" turns "aaa" into "ba".
            from = at + old_text.size();
        }
    }
    replaced.append(text, from);
    file_system::write_file(file_name, replaced);
}

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(white_space);
    // For "  a b " first is 2 and last is 4, which gives the 3 characters "a b".
    return std::string(text.substr(first, last - first + 1));
}

} // namespace qvk
