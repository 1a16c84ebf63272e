// The open list of the path searches: a first-in first-out bucket for each step cost.
#include <string>

#include "rules/paths/step_key_queue.h"
#include "support/failure.h"

namespace qvk {

void StepKeyQueue::clear()
{
    for (Bucket& bucket : buckets_) {
        bucket.cells.clear();
        bucket.head = 0;
    }
    front_ = 0;
    size_ = 0;
}

void StepKeyQueue::push_outside(int32_t key, int32_t cell)
{
    if (buckets_.empty()) base_ = key;
    if (key < base_) {
        // A key below every bucket: buckets for it and the keys between go in front.
        const int64_t added = int64_t(base_) - key;
        if (added + int64_t(buckets_.size()) > max_span)
            throw Failure("A step cost of " + std::to_string(key) + " lies too far from the others of the search.");
        buckets_.insert(buckets_.begin(), size_t(added), Bucket{});
        front_ += size_t(added);
        base_ = key;
    }
    const int64_t index = int64_t(key) - base_;
    if (index >= int64_t(buckets_.size())) {
        if (index >= max_span)
            throw Failure("A step cost of " + std::to_string(key) + " lies too far from the others of the search.");
        buckets_.resize(size_t(index) + 1);
    }
    buckets_[size_t(index)].cells.push_back(cell);
    if (size_t(index) < front_ || size_ == 0) front_ = size_t(index);
    ++size_;
}

} // namespace qvk
