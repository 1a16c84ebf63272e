// Keyed text files: localization.txt, qvk.ini and a campaign's campaign.ini.
//
// A keyed line is a key ("#FULL_SCREEN=": a "#", capitals, an "=") followed by its value up to the end of
// the line. Every routine is given the full game path of the file, opens it, scans it and closes it before
// it returns: nothing is cached, so a value written by replace_in_file is seen by the very next lookup.
// A KeyedTextFile reads a file once for the many lookups of one load or check.
// Files are read as text (a carriage return before a line feed is dropped, and a UTF-8 byte-order mark before
// the first line, which replace_in_file writes back as it found it). A file that cannot be opened,
// or that is larger than largest_keyed_text_file, throws qvk::FileError, which none of these routines
// catches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qvk {

// True when the key occurs anywhere in the line.
bool line_has_key(std::string_view line, std::string_view key);

// The value of the key: the first line from the top that holds the key, without its first key-length
// characters (cut from the start of the line wherever the key stands), untrimmed. None when no line
// holds the key.
std::optional<std::string> file_key_value(std::string_view key, std::string_view file_name);

// As file_key_value, with white space (blank, tab, line feed, vertical tab, form feed, carriage return)
// removed at both ends.
std::optional<std::string> file_key_text(std::string_view key, std::string_view file_name);

// True when some line holds the key.
bool file_has_key(std::string_view key, std::string_view file_name);

// True when some line equals the line text exactly.
bool file_has_line(std::string_view line_text, std::string_view file_name);

// Replaces every occurrence of the old text by the new text, left to right and not overlapping, and writes
// the file back (even when nothing changed). The rewrite goes through a temporary file, so a failure never
// leaves a half-written file. An empty old text replaces nothing.
void replace_in_file(std::string_view old_text, std::string_view new_text, std::string_view file_name);

// The text without white space at either end.
std::string trimmed(std::string_view text);

// The largest texts or settings file the game reads: far beyond any real one, small enough that a
// mistaken or hostile file cannot stall the start.
constexpr std::uintmax_t largest_keyed_text_file = 4 * 1024 * 1024;

// One keyed text file read once, answering as the routines above would for each key: the first line from
// the top that holds the key. The lines of the keys it is made for are found in one pass over the file;
// any other key is looked up by a scan.
class KeyedTextFile {
public:
    KeyedTextFile(std::string_view file_name, const std::vector<std::string>& keys);
    KeyedTextFile(const KeyedTextFile&) = delete; // the table points into the text it holds
    KeyedTextFile& operator=(const KeyedTextFile&) = delete;

    std::optional<std::string> key_value(std::string_view key) const; // as file_key_value
    std::optional<std::string> key_text(std::string_view key) const;  // as file_key_text
    bool has_key(std::string_view key) const;                         // as file_has_key

private:
    std::optional<std::string_view> line_with_key(std::string_view key) const;

    std::string text_;
    std::unordered_map<std::string, std::optional<std::string_view>> first_line_of_key_;
};

} // namespace qvk
