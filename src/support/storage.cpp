#include "support/storage.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"
#include "support/failure.h"
#include "support/stored_graph.h"
#include "support/error_reporter.h"

namespace qvk {

namespace {

// A file that the current user may not write, or one marked read-only (no write permission for anybody),
// which the game leaves alone even when it runs with the rights to change it.
bool exists_but_not_writable(const std::string& file_name)
{
    if (!file_system::exists(file_name)) return false;
    const std::string native = file_system::native_path(file_name).string();
    struct stat status {};
    if (::stat(native.c_str(), &status) != 0) return false;
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(native.c_str(), W_OK) != 0;
}

} // namespace

void store(ErrorReporter& window, const Stored& object, const std::string& file_name)
{
    if (exists_but_not_writable(file_name)) {
        window.log_error_and_report("store", "File was not writable");
        return;
    }
    guarded_window(window, "store", [&] {
        MemorySink sink;
        store_graph(object, sink);
        file_system::write_file(file_name,
                                std::string_view(reinterpret_cast<const char*>(sink.bytes.data()), sink.bytes.size()));
    });
}

std::shared_ptr<Stored> retrieve_stored_object(const std::string& file_name)
{
    // One attempt; any failure (the file system, the format, memory) gives none.
    try {
        if (!file_system::exists(file_name) || file_system::is_folder(file_name)) return nullptr;
        const std::string bytes = file_system::read_file(file_name);
        MemorySource source(bytes);
        return retrieve_graph(source);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<Stored> read_sprite_data_file(const std::string& file_name)
{
    return retrieve_stored_object(file_name);
}

} // namespace qvk
