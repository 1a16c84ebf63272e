// Reads one input as a stored graph the way the fuzz target does: a rejection is fine, anything else that a
// read accepts must store and read back as the same graph. Shared by fuzz/stored_graph.cpp and the replay
// of the committed corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/options.h"
#include "support/stored_containers.h"
#include "support/stored_graph.h"

#if __has_include("model/saved_game.h")
#include "model/saved_game.h"
#endif

namespace qvk {

enum class Replay { rejected, read, changed_on_a_second_round };

inline Replay replay_stored_graph(const uint8_t* data, size_t size)
{
    // Roots that a graph of library classes alone may have.
    static const LinkedList<std::string> strings;
    static const LinkedList<int32_t> integers;
    static const LinkedList<float> reals;
    static const Array<int32_t> integer_array;
    static const Array<std::shared_ptr<Array<int32_t>>> nested_arrays;
    static const Map<int32_t> integer_map;
    static const SortedTwoWayList<std::string> sorted_strings;
    static const GameList<std::shared_ptr<Date>> dates;

    MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
    std::shared_ptr<Stored> root;
    try {
        root = retrieve_graph(source);
    } catch (const Failure&) {
        return Replay::rejected;
    }
    MemorySink sink;
    store_graph(*root, sink);
    MemorySource again(sink.bytes);
    std::shared_ptr<Stored> back = retrieve_graph(again);
    const bool same = same_graph(*root, *back);
    release_graph(*root);
    release_graph(*back);
    return same ? Replay::read : Replay::changed_on_a_second_round;
}

} // namespace qvk
