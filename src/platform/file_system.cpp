/*
 * Reads, writes and lists files for a game that names its paths with backslashes, on a system that
 * uses slashes. Paths come in as game paths and pass through native_path just before they reach
 * the system, while error texts keep the game's spelling. Reading, writing and making folders
 * report failure by throwing FileError; the questions and the listing throw no FileError and
 * answer false, nothing or an empty list.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace qvk::file_system {
namespace {

// An error of 0 means that no system reason is known, and the brackets are left out.
std::string failure_text(std::string_view what, std::string_view game_path, int error)
{
    std::string text(what);
    text += " ";
    text += game_path;
    if (error != 0) {
        text += " (";
        text += std::strerror(error);
        text += ")";
    }
    return text;
}

// Writes all of the content to an open descriptor, retrying short writes.
bool write_all(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            // A signal can interrupt the call before anything is written; the same content is then
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // Drops what was taken, so a write of 3 out of 10 bytes leaves 7 for the next turn.
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::filesystem::path native_path(std::string_view game_path)
{
    std::string native(game_path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}

std::string game_path(const std::filesystem::path& native)
{
    std::string path = native.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Without a backslash the whole path is the name; a path that ends in one gives an empty name.
std::string_view file_name_part(std::string_view game_path)
{
    const size_t backslash = game_path.rfind('\\');
    return backslash == std::string_view::npos ? game_path : game_path.substr(backslash + 1);
}

bool is_plain_file_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and so as
    // control characters.
    for (char c : name)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    return true;
}

bool exists(std::string_view game_path)
{
    // With an error code the library reports trouble by its result instead of an exception, so a
    // path that cannot be examined counts as absent.
    std::error_code error;
    return std::filesystem::exists(native_path(game_path), error);
}

bool is_folder(std::string_view game_path)
{
    std::error_code error;
    return std::filesystem::is_directory(native_path(game_path), error);
}

std::string read_file(std::string_view game_path)
{
    const std::filesystem::path native = native_path(game_path);
    std::error_code error;
    // Linux lets a folder be opened for reading like a file, so it is turned away here with a
    // clear reason.
    if (std::filesystem::is_directory(native, error)) {
        throw FileError(failure_text("Could not open", game_path, EISDIR));
    }
    // Opened at its end, so that the position is the size in bytes; an empty file gives an empty
    // string.
    std::ifstream in(native, std::ios::binary | std::ios::ate);
    if (!in) throw FileError(failure_text("Could not open", game_path, errno));
    const std::streamoff size = in.tellg();
    std::string content(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    in.seekg(0);
    if (!in.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw FileError(failure_text("Could not read", game_path, errno));
    }
    return content;
}

std::string read_text_file(std::string_view game_path)
{
    std::string text = read_file(game_path);
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Drops a carriage return just before a line feed and keeps a lone one. The text is packed
        // in place: "a\r\nb" shrinks from 4 characters to 3.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

std::vector<std::string> text_lines(std::string_view text)
{
    std::vector<std::string> lines;
    // A line feed ends a line and does not start another: "a\nb\n" gives two lines, "a\n\nb"
    // three, and an empty text none.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.emplace_back(text);
            break;
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

void write_file(std::string_view game_path, std::string_view content)
{
    const std::string target = native_path(game_path).string();
    // The content goes to a neighbour file first and takes the target's name when complete, so a
    // failed write leaves the old file as it was. Both stand in one folder because rename cannot
    // cross file systems.
    const std::string temporary = target + ".~" + std::to_string(::getpid());

    // Keep the permissions of the file being replaced.
    mode_t mode = 0644;
    struct stat old_file {};
    if (::stat(target.c_str(), &old_file) == 0) mode = old_file.st_mode & 07777;

    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) throw FileError(failure_text("Could not write", game_path, errno));
    // The data is forced to the disk before the rename, so that the new name does not come to
    // stand for content still unwritten.
    const bool written = write_all(descriptor, content) && ::fsync(descriptor) == 0;
    // Saved at once, as close may change errno. The descriptor is closed even after a failed
    // write.
    const int write_error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = !written ? write_error : errno;
        ::unlink(temporary.c_str());
        throw FileError(failure_text("Could not write", game_path, error));
    }
}

void append_file(std::string_view game_path, std::string_view content)
{
    const std::string target = native_path(game_path).string();
    // Appends straight to the file, creating it if needed; unlike write_file, a failure midway can
    // leave part of the content behind.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FileError(failure_text("Could not write", game_path, errno));
    const bool written = write_all(descriptor, content);
    const int write_error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) throw FileError(failure_text("Could not write", game_path, written ? errno : write_error));
}

void make_folder(std::string_view game_path)
{
    std::error_code error;
    const std::filesystem::path native = native_path(game_path);
    std::filesystem::create_directories(native, error);
    std::error_code kind_error;
    // The result is judged by whether the folder now stands there: one that existed before is a
    // success, a plain file of that name a failure.
    if (!std::filesystem::is_directory(native, kind_error)) {
        throw FileError(failure_text("Could not create the folder", game_path, error.value()));
    }
}

std::vector<FolderEntry> list_folder(std::string_view game_path)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    // A missing or unreadable folder ends the loop at once and gives an empty list.
    for (std::filesystem::directory_iterator it(native_path(game_path), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind_error;
        entries.push_back({it->path().filename().string(), it->is_directory(kind_error)});
    }
    // The system lists entries in no set order; sorting by name makes the result repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> listed_file_in_folder(std::string_view folder, std::string_view name)
{
    if (!is_plain_file_name(name))
        return std::nullopt;
    // The name must match an entry exactly, upper and lower case included. The folder is joined to
    // it as given, so it has to end with its own separator.
    for (const FolderEntry& entry : list_folder(folder))
        if (!entry.is_folder && entry.name == name)
            return std::string(folder) + std::string(name);
    return std::nullopt;
}

} // namespace qvk::file_system
