/*
 * Maps game paths to native ones, reads files through the standard library and writes them through
 * POSIX calls. Failed reads, writes and folder creation end in a FileError that names the game
 * path, while queries and listings swallow errors and answer false or with what they have. A
 * replacing write resolves links, refuses read-only files, clears stale temporaries, fills a new
 * file, names it, renames it over the target and syncs the folder, in that order. An append goes
 * straight to the file.
 */
#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvk::file_system {
namespace {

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
            // A signal came before any byte was written, so the same bytes are tried again. Other
            // errors stay in errno for the caller.
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write of 4096 out of 10000 bytes, the view holds the remaining 5904 for
        // the next round.
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A temporary file is named after its target, this suffix and the writer's process id.
constexpr std::string_view temporary_suffix = ".~";

// The file a write replaces: the path itself, or the file its symbolic links lead to, so that a link into
// the game's folder stays a link and the file it names gets the new content.
std::string link_target(std::string path, std::string_view game_path)
{
    // The limit ends a circle of links, which would otherwise be followed forever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        // lstat looks at the link itself. A missing path is returned too, so a link to a file that
        // does not exist yet gets that file created.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) throw FileError(failure_text("Could not write", game_path, error.value()));
        path = link.is_absolute() ? link.string() : (std::filesystem::path(path).parent_path() / link).string();
    }
    throw FileError(failure_text("Could not write", game_path, ELOOP));
}

bool is_read_only_file(const std::string& native)
{
    struct stat status {};
    // A missing file is not read-only, which lets write_file create it.
    if (::stat(native.c_str(), &status) != 0) return false;
    // The permission bits need their own test, because access grants root the write whatever they
    // say.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(native.c_str(), W_OK) != 0;
}

// Removes the temporary files of writers of this file that ended before they renamed them: a name of the
// target, the suffix and the id of a process that no longer runs.
void clear_leftovers_of_ended_writers(const std::string& folder, const std::string& file_name)
{
    const std::string prefix = file_name + std::string(temporary_suffix);
    std::error_code error;
    // An error ends the scan without a throw, so the write that asked for the clean-up still goes
    // on.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t writer = 0;
        const auto [end_of_number, parse_error] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // The whole rest of the name must be a positive number: "road.snf.~812" qualifies,
        // "road.snf.~81x" does not. For kill, zero and negative ids would mean groups of
        // processes.
        if (parse_error != std::errc() || end_of_number != digits.data() + digits.size() || writer <= 0) continue;
        // Signal 0 only tests for the process. A writer that runs under another user gives EPERM,
        // not ESRCH, and keeps its file.
        if (::kill(writer, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

// Makes a rename in the folder last across a power cut; a folder that cannot be opened is left as it is.
void sync_folder(const std::string& folder)
{
    // Syncing the file covers its content but not its name in the folder, so the folder is synced
    // as well.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

std::filesystem::path native_path(std::string_view game_path)
{
    std::string native(game_path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return std::filesystem::path(native);
}

// This does not always undo native_path: a game path "A/b" comes back as "A\b".
std::string game_path(const std::filesystem::path& native)
{
    std::string path = native.string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The result points into the caller's text. A path that ends with a backslash gives an empty name.
std::string_view file_name_part(std::string_view game_path)
{
    const size_t backslash = game_path.rfind('\\');
    return backslash == std::string_view::npos ? game_path : game_path.substr(backslash + 1);
}

bool is_plain_file_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters.
    for (char c : name)
        if (c == '\\' || c == '/' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

bool exists(std::string_view game_path)
{
    std::error_code error;
    return std::filesystem::exists(native_path(game_path), error);
}

bool is_folder(std::string_view game_path)
{
    std::error_code error;
    return std::filesystem::is_directory(native_path(game_path), error);
}

std::string read_file(std::string_view game_path, std::uintmax_t largest)
{
    const std::filesystem::path native = native_path(game_path);
    std::error_code error;
    // Opening a folder for reading can succeed on Linux, so it is refused before the stream is
    // made.
    if (std::filesystem::is_directory(native, error)) {
        throw FileError(failure_text("Could not open", game_path, EISDIR));
    }
    // Opening at the end makes tellg return the size.
    std::ifstream in(native, std::ios::binary | std::ios::ate);
    if (!in) throw FileError(failure_text("Could not open", game_path, errno));
    const std::streamoff size = in.tellg();
    // The limit is checked before the buffer is allocated.
    if (size > 0 && static_cast<std::uintmax_t>(size) > largest) {
        throw FileError(std::string(game_path) + " is " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(largest) + " bytes the game reads");
    }
    std::string content(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    in.seekg(0);
    // An empty file passes, since reading zero bytes succeeds; a file that shrank after it was
    // measured fails here.
    if (!in.read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw FileError(failure_text("Could not read", game_path, errno));
    }
    return content;
}

std::string read_text_file(std::string_view game_path, std::uintmax_t largest)
{
    std::string text = read_file(game_path, largest);
    // The text is packed in place; `kept` never passes `i`. Only the return next to the line feed
    // goes: CR CR LF becomes CR LF.
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        text[kept++] = text[i];
    }
    text.resize(kept);
    return text;
}

std::vector<std::string> text_lines(std::string_view text)
{
    std::vector<std::string> lines;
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

bool is_read_only(std::string_view game_path) { return is_read_only_file(native_path(game_path).string()); }

void write_file(std::string_view game_path, std::string_view content)
{
    const std::string target = link_target(native_path(game_path).string(), game_path);
    if (is_read_only_file(target)) throw FileError(failure_text("Could not write", game_path, EACCES));

    // Keep the permissions of the file being replaced.
    mode_t mode = 0644;
    struct stat old_file {};
    if (::stat(target.c_str(), &old_file) == 0) mode = old_file.st_mode & 07777;

    const std::filesystem::path target_path(target);
    // The temporary file must share the target's folder, because a rename cannot cross file
    // systems. A bare file name has no parent, so "." stands for the working folder.
    const std::string folder = target_path.has_parent_path() ? target_path.parent_path().string() : ".";
    const std::string file_name = target_path.filename().string();
    const std::string temporary = target + std::string(temporary_suffix) + std::to_string(::getpid());
    clear_leftovers_of_ended_writers(folder, file_name);

    // The content goes to a file without a name, which a killed writer cannot leave behind; it gets the
    // temporary name only when it is whole. A file system without unnamed files gets a named one.
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    const bool unnamed = descriptor >= 0;
    if (!unnamed) descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (descriptor < 0) throw FileError(failure_text("Could not write", game_path, errno));

    // The flush must come before the rename, or a power cut could leave the target's name on
    // incomplete content.
    bool done = write_all(descriptor, content) && ::fsync(descriptor) == 0;
    // Later calls may overwrite errno, so it is kept now; it has meaning only when `done` is
    // false.
    int error = errno;
    // linkat fails when the name is taken. A leftover bearing this process's own id survives the
    // clean-up, since that process runs, and must go first.
    if (done && unnamed) {
        ::unlink(temporary.c_str());
        const std::string descriptor_path = "/proc/self/fd/" + std::to_string(descriptor);
        // The /proc entry is a link to the open file; AT_SYMLINK_FOLLOW names the file behind it
        // instead of the link.
        done = ::linkat(AT_FDCWD, descriptor_path.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
        error = errno;
    }
    // The descriptor is closed in either case, but an earlier failure keeps its own reason.
    if (::close(descriptor) != 0 && done) {
        done = false;
        error = errno;
    }
    // The rename swaps the files in one step, so a reader finds either the old content or the new.
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        throw FileError(failure_text("Could not write", game_path, error));
    }
    sync_folder(folder);
}

// With the signal ignored, write returns EFBIG, which write_all reports like other errors. The
// setting holds for the whole process.
void report_oversized_writes() { std::signal(SIGXFSZ, SIG_IGN); }

void append_file(std::string_view game_path, std::string_view content)
{
    const std::string target = native_path(game_path).string();
    // O_APPEND places each write at the current end of the file. There is no temporary file here,
    // so a failure midway leaves the part already written.
    const int descriptor = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FileError(failure_text("Could not write", game_path, errno));
    const bool written = write_all(descriptor, content);
    // close may change errno, so the write's error is kept; errno is used below only when close
    // alone failed.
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
    // Success is judged by whether the folder is there. The separate error code keeps the reason
    // from the creation for the message.
    if (!std::filesystem::is_directory(native, kind_error)) {
        throw FileError(failure_text("Could not create the folder", game_path, error.value()));
    }
}

std::vector<FolderEntry> list_folder(std::string_view game_path)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(native_path(game_path), error), end; !error && it != end;
         it.increment(error)) {
        // An entry whose kind cannot be read, or a link to nothing, is listed as not a folder.
        std::error_code kind_error;
        entries.push_back({it->path().filename().string(), it->is_directory(kind_error)});
    }
    // Folders are listed in no fixed order; names are compared byte by byte, so "B" comes before
    // "a".
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::string> listed_file_in_folder(std::string_view folder, std::string_view name)
{
    if (!is_plain_file_name(name)) return std::nullopt;
    // Comparing with the listing keeps the spelling exact even on a file system that ignores case,
    // where a plain existence test would accept "Road.bmp" for "road.bmp".
    for (const FolderEntry& entry : list_folder(folder))
        if (!entry.is_folder && entry.name == name) return std::string(folder) + std::string(name);
    return std::nullopt;
}

} // namespace qvk::file_system
