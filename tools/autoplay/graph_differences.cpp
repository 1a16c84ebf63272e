/*
 * Two stored graphs are brought into their stored forms and walked in step from their roots, depth
 * first. compare takes a pair of records and hands their fields or elements to compare_values,
 * which compares plain values on the spot and follows references back into compare. Both add to
 * one list of differences, whose length ends the walk, and a set of visited pairs keeps shared and
 * cyclic references from being walked again.
 */
#include "graph_differences.h"

#include <set>
#include <utility>

#include "support/stored_graph.h"

namespace qvk::autoplay {

namespace {

class GraphWalk {
public:
    GraphWalk(const StoredForm& first, const StoredForm& second, size_t most)
        : first_(first), second_(second), most_(most)
    {}

    std::vector<std::string> differences;

    void compare(uint32_t a, uint32_t b, const std::string& path)
    {
        // The pair is remembered, not the single record, so a record met beside two different
        // partners is compared with both. A difference under a shared object is therefore named
        // once, by the path that reached it first.
        if (differences.size() >= most_ || !seen_.insert({a, b}).second) return;
        const RecordView x = first_.view(a), y = second_.view(b);
        const ClassDescription& type = x.type();
        const std::string here = path + type.name();
        if (type.name() != y.type().name()) {
            differences.push_back(here + ": against " + y.type().name());
            // Fields are matched by their index below, which means nothing between two classes.
            return;
        }
        if (type.is_array_storage()) {
            if (x.element_count() != y.element_count()) {
                differences.push_back(here + ": " + std::to_string(x.element_count()) + " elements against " +
                                      std::to_string(y.element_count()));
                return;
            }
            for (int32_t i = 0; i < x.element_count(); ++i)
                compare_values(type.element_kind(), x.element(size_t(i)), y.element(size_t(i)),
                               here + "[" + std::to_string(i) + "]");
            return;
        }
        for (size_t i = 0; i < type.attributes().size(); ++i)
            compare_values(type.attributes()[i].kind, x.field(i), y.field(i), here + "." + type.attributes()[i].name);
    }

private:
    const StoredForm& first_;
    const StoredForm& second_;
    size_t most_;
    std::set<std::pair<uint32_t, uint32_t>> seen_;

    void compare_values(Kind kind, FieldValue x, FieldValue y, const std::string& path)
    {
        if (differences.size() >= most_) return;
        if (kind != Kind::reference) {
            if (x.bits != y.bits)
                differences.push_back(path + ": " + std::to_string(x.bits) + " against " + std::to_string(y.bits));
            return;
        }
        // The numbers of the references are not compared: each is looked up in its own form, and
        // only the records they lead to count.
        const auto a = first_.index_of(x.as_integer()), b = second_.index_of(y.as_integer());
        if (!a || !b) {
            if (a.has_value() != b.has_value())
                differences.push_back(path + (a ? ": an object against none" : ": none against an object"));
            return;
        }
        compare(*a, *b, path + ".");
    }
};

} // namespace

std::vector<std::string> graph_differences(const Stored& first, const Stored& second, size_t most)
{
    const StoredForm a = stored_form_of(first), b = stored_form_of(second);
    GraphWalk walk(a, b, most);
    walk.compare(a.root, b.root, "");
    return walk.differences;
}

} // namespace qvk::autoplay
