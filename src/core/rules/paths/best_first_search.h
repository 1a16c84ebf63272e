// The kept storage of the path searches, made by the first search and kept for the next. Its layout and the
// searches' frame belong to the searches' own source file (path_search_frame.h).
#pragma once

#include <cstdint>
#include <memory>

namespace qvk {

struct PathSearchStorage;

struct BestFirstWork {
    struct Release {
        void operator()(PathSearchStorage* storage) const;
    };
    std::unique_ptr<PathSearchStorage, Release> storage;
    int64_t takings = 0; // how many cells the last search took, for the benchmarks
};

} // namespace qvk
