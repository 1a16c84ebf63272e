// Stored graph forms: the records of one graph and a view of one record. The block layer is
// stored_blocks.cpp, the writer stored_graph_writer.cpp, the reader stored_graph_reader.cpp.
#include "support/stored_graph.h"

#include <algorithm>
#include <cstring>

#include "support/stored_blocks.h"

namespace qvk {

using namespace stored_blocks;

// --------------------------------------------------------------------------------------- RecordView

std::string_view RecordView::characters() const
{
    const StoredForm::Record& record = form_->records[index_];
    return {reinterpret_cast<const char*>(form_->bytes.data() + record.body_offset), size_t(record.element_count)};
}

// --------------------------------------------------------------------------------------- StoredForm

std::optional<uint32_t> StoredForm::index_of_rare(int32_t identity) const
{
    auto found = by_identity_.find(identity);
    if (found == by_identity_.end()) return std::nullopt;
    return found->second;
}

void StoredForm::index_last()
{
    const uint32_t index = uint32_t(records.size() - 1);
    const int32_t identity = records.back().identity;
    // The table grows only as far as the records read so far justify, whatever identities a file claims.
    const size_t limit = 4 * records.size() + 1024;
    if (identity > 0 && size_t(identity) < limit) {
        if (size_t(identity) >= dense_.size()) dense_.resize(std::max(size_t(identity) + 1, dense_.size() * 2), 0);
        dense_[size_t(identity)] = index + 1;
    } else {
        by_identity_.emplace(identity, index);
    }
}

void StoredForm::index_all()
{
    dense_.clear();
    by_identity_.clear();
    const size_t limit = 4 * records.size() + 1024;
    size_t largest = 0;
    for (const Record& record : records)
        if (record.identity > 0 && size_t(record.identity) < limit)
            largest = std::max(largest, size_t(record.identity));
    dense_.assign(largest + 1, 0);
    for (uint32_t index = 0; index < records.size(); ++index) {
        const int32_t identity = records[index].identity;
        if (identity > 0 && size_t(identity) < limit)
            dense_[size_t(identity)] = index + 1;
        else
            by_identity_.emplace(identity, index);
    }
}

void StoredForm::clear()
{
    records.clear();
    compound.clear();
    bytes.clear();
    root = 0;
    dense_.clear();
    by_identity_.clear();
}

TypeExpression StoredForm::full_type(uint32_t index) const
{
    const Record& record = records[index];
    TypeExpression type{record.type, {}};
    if (record.compound_count > 1) {
        uint32_t at = record.compound_offset;
        TypeExpression parsed;
        if (unflatten(*this, record.compound_offset, record.compound_offset + record.compound_count, at, parsed, 0))
            type = parsed;
    }
    return type;
}

// ------------------------------------------------------------------------------------ memory sinks

long MemorySink::write(const uint8_t* data, size_t length)
{
    bytes.insert(bytes.end(), data, data + length);
    return long(length);
}

long MemorySource::read(uint8_t* buffer, size_t length)
{
    const size_t n = std::min(length, bytes_.size() - position_);
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
    position_ += n;
    return long(n);
}

} // namespace qvk
