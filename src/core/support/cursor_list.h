#pragma once
// A list that keeps the item it stands on, and keeps it when it is stored and read back: the stored list's
// active cell is the item under the cursor.
#include <algorithm>
#include <cstdint>

#include "support/stored_containers.h"

namespace qvk {

template <class T>
class CursorList : public LinkedList<T> {
public:
    using LinkedList<T>::LinkedList;

    // The number of the item under the cursor (from 1); 0 for an empty list.
    int32_t index() const { return std::min(cursor_, this->count()); }
    const T& item() const { return this->i_th(index()); }
    void go_i_th(int32_t i)
    {
        this->checked(i);
        cursor_ = i;
    }
    void start() { cursor_ = 1; }
    void finish() { cursor_ = std::max(this->count(), 1); }

    friend bool operator==(const CursorList& a, const CursorList& b)
    {
        return static_cast<const LinkedList<T>&>(a) == b && a.index() == b.index();
    }

    void store_fields(GraphWriter& graph, std::span<FieldValue> fields) const override
    {
        LinkedList<T>::store_fields(graph, fields);
        // The cells are laid out in order from the first one.
        using namespace stored_fields;
        if (!this->is_empty())
            fields[list_active] = FieldValue::identity(fields[list_first_element].as_identity() + index() - 1);
    }
    void retrieve_fields(GraphReader& graph, const RecordView& record) override
    {
        LinkedList<T>::retrieve_fields(graph, record);
        // The cursor stands on the active cell; a list stored before its start or without one stands on
        // its first item, one stored after its end on its last.
        using namespace stored_fields;
        cursor_ = 1;
        const int32_t active = record.field(list_active).as_identity();
        int32_t cell = record.field(list_first_element).as_identity();
        for (int32_t i = 1; i <= this->count(); ++i) {
            if (cell == active) {
                cursor_ = i;
                break;
            }
            cell = graph.expect(cell, *detail::linkable_type<T>().type).field(linkable_right).as_identity();
        }
    }

private:
    int32_t cursor_ = 1;
};

} // namespace qvk
