// sample-data: writes the data folder the game runs in, given as the only argument
// ("build/bin/sample-data build/data"). The pictures, sounds, rule files and the sample campaign are
// made from the tables in tools/sample-data/data, so a map maker can edit those and run it again.
#include "data_folder.h"

#include "model/stored_classes.h"
#include "platform/file_system.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA-FOLDER\n", argv[0]);
        return 2;
    }
    qvk::register_stored_classes();
    qvk::file_system::report_oversized_writes();
    try {
        qvk::sample::write_data_folder(argv[1], {QVK_SAMPLE_DATA_SOURCE, QVK_GAME_DATA_SOURCE});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sample-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
