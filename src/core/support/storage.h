// The storage routines: the only places where the game writes a stored graph to a file or reads one back.
// Every caller passes a complete path (a game path, see platform/file_system.h) and receives either a finished
// file or a finished graph.
#pragma once

#include <memory>
#include <string>

#include "support/stored_class.h"

namespace qvk {

class ErrorReporter;

// Writes the graph of `object` to the file, replacing its contents. The graph goes to a temporary file beside
// the target, which is renamed over it once the whole graph is written, so a failure never leaves a torn file.
// A file that exists but may not be written is reported ("File was not writable" under "store") and left as
// it is; the program goes on. Any other failure is logged under "store" through `window`, which ends the
// program.
void store(ErrorReporter& window, const Stored& object, const std::string& file_name);

// The root of the stored graph in the file, or nullptr when the file is missing, unreadable or damaged.
// Nothing is logged; callers test the class of the result themselves.
std::shared_ptr<Stored> retrieve_stored_object(const std::string& file_name);

// The same reader, for the sprite data files of the rules object.
std::shared_ptr<Stored> read_sprite_data_file(const std::string& file_name);

} // namespace qvk
