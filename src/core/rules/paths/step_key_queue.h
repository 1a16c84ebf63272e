// The open list of the path searches (path_search_frame.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qvk {

// The open list of the searches: the smallest key first and, of equal keys, the one queued first. The keys
// are the costs of single steps, a narrow range of whole numbers, so each key has a first-in first-out
// bucket of its own and no entry is ever compared with another.
class StepKeyQueue {
public:
    // Empty; the buckets' storage is kept.
    void clear();
    bool empty() const { return size_ == 0; }
    // Fails when the keys queued since the last clear span more than max_span whole numbers.
    void push(int32_t key, int32_t cell)
    {
        // Most keys fall into a bucket the search has already made.
        const int64_t index = int64_t(key) - base_;
        if (index < 0 || index >= int64_t(buckets_.size())) {
            push_outside(key, cell);
            return;
        }
        buckets_[size_t(index)].cells.push_back(cell);
        if (size_t(index) < front_ || size_ == 0) front_ = size_t(index);
        ++size_;
    }
    int32_t pop()
    {
        // Buckets before the front are empty; a bucket taken to its end is emptied for reuse.
        while (buckets_[front_].head == buckets_[front_].cells.size()) {
            buckets_[front_].cells.clear();
            buckets_[front_].head = 0;
            ++front_;
        }
        Bucket& bucket = buckets_[front_];
        --size_;
        return bucket.cells[bucket.head++];
    }

    static constexpr int32_t max_span = 1 << 16;

private:
    // A key below or above every bucket: buckets for it and the keys between are made first.
    void push_outside(int32_t key, int32_t cell);

    struct Bucket {
        std::vector<int32_t> cells;
        size_t head = 0;
    };
    std::vector<Bucket> buckets_; // bucket i holds the cells of key base_ + i
    int32_t base_ = 0;
    size_t front_ = 0; // no bucket before it holds a cell
    size_t size_ = 0;
};

} // namespace qvk
