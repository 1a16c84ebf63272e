// sound-check [effect ...]: run in a data folder (build/data), it plays every effect of the game, or the
// ones named, each to its end, and prints its name and wave file as it plays.
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "sound/sound.h"
#include "support/support_files.h"

int main(int argc, char** argv)
{
    using namespace qvk;
    std::set<std::string> wanted(argv + 1, argv + argc);
    std::vector<std::string> sound_path_list;
    for (const file_system::FolderEntry& entry : file_system::list_folder("Sound"))
        if (!entry.is_folder) sound_path_list.push_back("Sound\\" + entry.name);
    if (sound_path_list.empty()) {
        std::fprintf(stderr, "sound-check: no Sound folder here; run it in the game's data folder\n");
        return 1;
    }
    Sound sound;
    sound.make(nullptr, sound_path_list, execution_path());
    for (const SoundEffectInfo& info : sound_effect_table) {
        if (!wanted.empty() && !wanted.contains(std::string(info.name))) continue;
        auto effect = static_cast<SoundEffect>(&info - sound_effect_table.data());
        try {
            sound.initialize_effect_buffer(effect);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", std::string(info.name).c_str(), failure.what());
            continue;
        }
        std::printf("%-28s %s\n", std::string(info.name).c_str(), std::string(info.wave_file).c_str());
        std::fflush(stdout);
        sound.buffer(effect)->play();
        uint32_t start = clock::tick_count();
        while (sound.buffer(effect)->status() == SoundStatus::playing && clock::tick_count() - start < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}
