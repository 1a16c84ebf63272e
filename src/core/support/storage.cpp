/*
 * Passes graphs through memory in both directions: storing encodes the whole graph before writing
 * the file, and retrieving reads the whole file before decoding it. Storing reports its failures
 * through the window, while retrieving answers them with nullptr.
 */
#include "support/storage.h"

#include "platform/file_system.h"
#include "support/error_reporter.h"
#include "support/failure.h"
#include "support/stored_graph.h"

namespace qvk {

void store(ErrorReporter& window, const Stored& object, const std::string& file_name)
{
    // Tested outside the guarded step, so this case is reported and simply returns.
    if (file_system::is_read_only(file_name)) {
        window.log_error_and_report("store", "File was not writable");
        return;
    }
    guarded_window(window, "store", [&] {
        MemorySink sink;
        // If this throws, write_file is not reached and the old file keeps its contents.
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
