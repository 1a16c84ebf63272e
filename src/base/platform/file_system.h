// Files and folders for the game.
//
// The game names its files with backslashes ("Snf\road.snf", "Interface\A\background.bmp"), either relative
// to the program folder (the working folder) or as full paths that start with `execution_path`. These
// routines take such game paths, map every backslash to '/' and use the names exactly as written: no case
// folding, so a file must be spelled on disk as the game spells it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qvk {

// A file or folder could not be opened, read, written or created. The text names the game path.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace file_system {

// The native path of a game path: backslashes become '/'. A relative game path stays relative, so it is
// found under the working folder, which is the program folder.
std::filesystem::path native_path(std::string_view game_path);

// The game path of a native path: '/' becomes a backslash.
std::string game_path(const std::filesystem::path& native);

// The file-name part of a game path: the text after its last backslash, the whole path when it has none.
std::string_view file_name_part(std::string_view game_path);

// True for a name that can only mean a file inside the folder it is looked up in: not empty, not "." or
// "..", no separator of either kind, no drive colon, no control character. Names that outside data (a
// campaign, a saved game, the other player) supplies are joined into paths only when this holds.
bool is_plain_file_name(std::string_view name);

// True when a file or a folder exists at the path. Never fails: an unreadable place counts as missing.
bool exists(std::string_view game_path);
bool is_folder(std::string_view game_path);

// No limit on the size of a file read.
constexpr std::uintmax_t any_size = std::numeric_limits<std::uintmax_t>::max();

// The whole content, byte for byte. Throws FileError when the file cannot be opened or read, or when it is
// larger than `largest` bytes (the text then names the file and its size).
std::string read_file(std::string_view game_path, std::uintmax_t largest = any_size);

// The whole content read as text: a carriage return directly before a line feed is dropped, so files
// written on Windows read the same. Throws FileError like read_file.
std::string read_text_file(std::string_view game_path, std::uintmax_t largest = any_size);

// The lines of a text: split at line feeds, the line feed not part of the line. A final line without a line
// feed counts; a text that ends with a line feed has no empty line after it; an empty text has no line.
std::vector<std::string> text_lines(std::string_view text);

// True when a file exists that the user may not write, or that is marked read-only (no write permission
// for anybody), which the game leaves alone even when it runs with the rights to change it. A symbolic
// link is judged by the file it leads to.
bool is_read_only(std::string_view game_path);

// Replaces the file with the content, never leaving a half-written file: the content goes to a temporary
// file beside it, which is flushed to disk and then renamed over the old one. A symbolic link stays: the
// file it leads to is the one replaced. A read-only file is refused. Throws FileError on failure, naming
// the file and the reason (the old file is then unchanged and no temporary file is left). A writer killed
// midway leaves nothing that outlasts the next write of the same file.
void write_file(std::string_view game_path, std::string_view content);

// Makes a write beyond the process's file size limit fail with its error, as a full disk does, instead of
// ending the program by the file size signal. Called once at the start of every program of the game.
void report_oversized_writes();

// Appends the content to the file, creating it when it is missing. Throws FileError on failure.
void append_file(std::string_view game_path, std::string_view content);

// Creates the folder and any missing folders above it; nothing happens when it exists. Throws FileError
// when it cannot be made.
void make_folder(std::string_view game_path);

struct FolderEntry {
    std::string name; // the entry's own name, without the folder
    bool is_folder = false;
};

// The entries of a folder sorted by name ("." and ".." are never listed). A missing or unreadable folder
// gives an empty list.
std::vector<FolderEntry> list_folder(std::string_view game_path);

// The game path of the file of that name in the folder (a game path ending with a backslash), when the
// name is plain and the folder's own listing holds a file of exactly that name; otherwise none. Files that
// outside data names (event pictures and sounds of a campaign's Media folder) are found only this way.
std::optional<std::string> listed_file_in_folder(std::string_view folder, std::string_view name);

} // namespace file_system
} // namespace qvk
