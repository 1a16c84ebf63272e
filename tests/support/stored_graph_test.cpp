/*
 * Tests the stored graph format from the writer's and the reader's side, down to single bytes.
 * Helpers turn objects into bytes and back, and hand-built streams supply input that the writer
 * would not produce. The tests move from one worked example through block compression, references,
 * cycles and container types to the exact failure texts of both sides. A stream is a text header
 * with the table of types, an object count and the records; it is cut into blocks, each with its
 * own small header, behind one leading kind byte. The Node class counts its living instances,
 * which lets the last test see whether a rejected graph was freed.
 */
#include <gtest/gtest.h>

#include "support/cursor_list.h"
#include "support/stored_blocks.h"
#include "support/stored_containers.h"
#include "support/stored_graph.h"
#include "support/stored_stream.h"

#if __has_include("model/map_position.h")
#include "model/map_position.h"
#endif

namespace qvk {
namespace stored_graph_test {

using testing::blocks_of;
using testing::retrieve_failure;
using testing::Stream;
using testing::wrap;

#if __has_include("model/map_position.h")
using ExamplePosition = MapPosition;
#else
// Used when the model's own position class is not available. The stored name MAP_POSITION and the
// two integers x and y are what the expected bytes below contain, so they must stay as they are.
class ExamplePosition : public Stored {
public:
    int32_t x = 0;
    int32_t y = 0;
    QVK_STORED_CLASS(ExamplePosition)
};
const ClassDescription& ExamplePosition::description()
{
    static const ClassDescription d = describe<ExamplePosition>("MAP_POSITION", attribute("x", &ExamplePosition::x),
                                                                attribute("y", &ExamplePosition::y));
    return d;
}
#endif

// A record that refers to another: body value (4), flag (1), other (4), label (4); size 16.
class Node : public Stored {
public:
    // Each constructor adds one to live and the destructor takes one off, so live is correct only
    // while every constructor does its part.
    Node() { ++live; }
    // Written out because an implicit copy constructor would not count the new node while its
    // destructor would still subtract it. Declaring it also suppresses the implicit move
    // constructor, so a move is a counted copy.
    Node(const Node& other)
        : Stored(other), other(other.other), label(other.label), flag(other.flag), value(other.value)
    {
        ++live;
    }
    // Assignment creates no node, so the default does not disturb the count.
    Node& operator=(const Node&) = default;
    ~Node() override { --live; }
    static inline int live = 0; // nodes in existence

    std::shared_ptr<Node> other;
    std::string label;
    bool flag = false;
    int32_t value = 0;
    QVK_STORED_CLASS(Node)
};
const ClassDescription& Node::description()
{
    // Listed in an order of its own; the stored body is ordered by kind and name instead, which
    // gives value, flag, other, label. Hand-built records below must follow the body order.
    static const ClassDescription d =
        describe<Node>("TEST_NODE", attribute("other", &Node::other), attribute("label", &Node::label),
                       attribute("flag", &Node::flag), attribute("value", &Node::value));
    return d;
}

// The test's own classes, known to the reader of this program beside the game's.
[[maybe_unused]] const bool test_classes_known =
    register_stored_class(&ExamplePosition::description) && register_stored_class(&Node::description);

// The header of a stream that knows Node alone: the number of types, the number of type lines,
// then the line with type id, class name, size and number of generic parameters. The object count
// and the records follow it as binary data.
const char* const node_header = "1\n1\n0 TEST_NODE 16 0\n";

std::vector<uint8_t> hex(std::string_view text)
{
    std::vector<uint8_t> out;
    // Each byte takes three characters, two digits and a blank, so a text split over several
    // literals needs the blank at the end of each part. The condition i + 1 < size stops at the
    // last blank instead of reading it as a digit.
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        out.push_back(uint8_t(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return out;
}

std::vector<uint8_t> stored(const Stored& root)
{
    MemorySink sink;
    store_graph(root, sink);
    return sink.bytes;
}

template <class T>
std::shared_ptr<T> retrieved(const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes);
    // Gives null when the root is of another class, which is why callers assert the result before
    // using it. A damaged graph throws instead.
    return std::dynamic_pointer_cast<T>(retrieve_graph(source));
}

// ------------------------------------------------------------------------------------- the example

TEST(StoredGraph, WorkedExampleByteForByteInBothDirections)
{
    ExamplePosition p;
    p.x = 3;
    p.y = 5;
    const auto expected = hex(
        "07 01 00 00 00 28 07 98 cc e6 73 58 54 c6 15 33 9c c8 29 b4 1a 85 7e a1 4f a9 d2 6a 94 9a 7d 3a 41 38 90 4c "
        "21 50 11 01 12 71 01 41 44 0c 00 ");
    // Type ids are part of the header text and so of the compressed bytes. By default this class
    // gets the id 0, as the next test shows, so the example's own numbering has to be passed in to
    // arrive at the same bytes.
    TypeNumbering numbering{1335, [](const ClassDescription&) { return 39; }};
    MemorySink sink;
    store_graph(p, sink, &numbering);
    EXPECT_EQ(sink.bytes, expected);

    // Reading needs no such numbering, because the ids are resolved through the table in the
    // stream itself.
    auto root = retrieved<ExamplePosition>(expected);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->x, 3);
    EXPECT_EQ(root->y, 5);
}

TEST(StoredGraph, WorkedExampleUncompressedStream)
{
    ExamplePosition p;
    p.x = 3;
    p.y = 5;
    const auto stream = uncompressed_stream(p);
    // The explicit lengths are needed because the binary parts contain zero bytes. After the
    // header come the object count 1, ten bytes of record header that begin with the identity 1,
    // and the body, in which y = 5 stands before x = 3. Integers are stored with the lowest byte
    // first.
    const std::string expected = std::string("1\n1\n0 MAP_POSITION 8 0\n") + std::string("\1\0\0\0", 4) +
                                 std::string("\1\0\0\0\0\0\0\0\1\0", 10) + std::string("\5\0\0\0\3\0\0\0", 8);
    EXPECT_EQ(std::string(stream.begin(), stream.end()), expected);
}

// ------------------------------------------------------------------------------ blocks and modes

TEST(StoredBlocks, CompressionAndModeRule)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> chunk;
        int mode;
        size_t length;
        int padding;
    };
    // A zero byte costs one bit and another byte nine. Eight of each give 8 * 9 + 8 = 80 bits or
    // 10 bytes, and 10 + 6 = 16 just equals the chunk, so it is compressed. With nine nonzero
    // bytes it is 89 bits or 12 bytes, and 12 + 6 = 18 exceeds 17, so the chunk is kept as it is.
    std::vector<uint8_t> eight_and_eight(16, 0), nine_and_eight(17, 0);
    for (int i = 0; i < 8; ++i) eight_and_eight[size_t(i)] = uint8_t(i + 1);
    for (int i = 0; i < 9; ++i) nine_and_eight[size_t(i)] = uint8_t(i + 1);
    const Case cases[] = {
        {"a block of zeros", std::vector<uint8_t>(262144, 0), 1, 32768, 0},
        {"payload + 6 equals the chunk", eight_and_eight, 1, 10, 0},
        {"payload + 6 one longer", nine_and_eight, 0, 17, 0},
        {"one nonzero byte", {0xAB}, 0, 1, 0},
        {"nonzero bytes only", std::vector<uint8_t>(262144, 0xFF), 0, 262144, 0},
    };
    for (const Case& c : cases) {
        const auto block = encode_block(c.chunk);
        ASSERT_GE(block.size(), 6u) << c.what;
        EXPECT_EQ(block[0], c.mode) << c.what;
        // The length is stored with its highest byte first, unlike the integers inside the stream.
        // With the mode in front and the padding behind it, the block header has 6 bytes.
        const size_t length = size_t(block[1]) << 24 | size_t(block[2]) << 16 | size_t(block[3]) << 8 | block[4];
        EXPECT_EQ(length, c.length) << c.what;
        EXPECT_EQ(block[5], c.padding) << c.what;
        EXPECT_EQ(block.size(), 6 + length) << c.what;
        const std::vector<uint8_t> payload(block.begin() + 6, block.end());
        EXPECT_EQ(c.mode == 1 ? expand_payload(payload, block[5]) : payload, c.chunk) << c.what;
    }
    const auto zeros = encode_block(std::vector<uint8_t>(262144, 0));
    EXPECT_TRUE(std::all_of(zeros.begin() + 6, zeros.end(), [](uint8_t b) { return b == 0; }));
    // The compressed form of one byte b would be 0x80 | b >> 1, b << 7 with padding 7.
    EXPECT_EQ(expand_payload(std::vector<uint8_t>{0x80 | (0xAB >> 1), uint8_t(0xAB << 7)}, 7),
              std::vector<uint8_t>{0xAB});
}

// The compression spelled out one bit at a time: a zero byte is a 0 bit, another byte a 1 bit and its 8 bits.
std::vector<uint8_t> payload_bit_by_bit(const std::vector<uint8_t>& chunk, uint8_t& padding)
{
    std::vector<uint8_t> out;
    // Starting at 8 makes the first bit open a new byte, so an empty chunk gives an empty payload.
    int used = 8;
    auto bit = [&](bool one) {
        if (used == 8) {
            out.push_back(0);
            used = 0;
        }
        // Bits fill a byte from the highest down.
        if (one) out.back() |= uint8_t(0x80 >> used);
        ++used;
    };
    for (const uint8_t b : chunk) {
        bit(b != 0);
        if (b != 0)
            for (int i = 7; i >= 0; --i) bit((b >> i) & 1);
    }
    // Padding is the number of unused bits in the last byte. The chunk {0xAB} needs 9 bits, so the
    // second byte holds one bit and the padding is 7.
    padding = out.empty() ? 0 : uint8_t(8 - used);
    return out;
}

TEST(StoredBlocks, CompressionAndExpansionAgreeWithTheBitByBitForm)
{
    // Chunks of every length up to a few words and of whole blocks, with sparse, dense and long-zero content.
    uint32_t seed = 12345;
    // A fixed seed and this simple generator give the same chunks on every run. The comma
    // expression updates the seed and returns its upper 16 bits, as the low bits of such a
    // generator repeat after short periods.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
    std::vector<std::vector<uint8_t>> chunks;
    // Length 0 is included, so the compressors and the expansion also have to cope with an empty
    // chunk.
    for (size_t n = 0; n < 40; ++n)
        for (int density : {0, 1, 4, 8}) {
            std::vector<uint8_t> chunk(n, 0);
            // Density is the share of nonzero bytes in eighths: 0 gives zeros only, 4 about half
            // and 8 no zero at all. Adding 1 to a remainder of 255 keeps a chosen byte from being
            // zero.
            for (auto& b : chunk) b = next() % 8 < unsigned(density) ? uint8_t(1 + next() % 255) : 0;
            chunks.push_back(chunk);
        }
    for (int density : {1, 2, 5, 7}) {
        std::vector<uint8_t> chunk(262144, 0);
        for (size_t i = 0; i < chunk.size(); ++i) {
            if (i % 5000 < 300) continue; // runs of zeros longer than a window
            if (next() % 8 < unsigned(density)) chunk[i] = uint8_t(1 + next() % 255);
        }
        chunks.push_back(chunk);
    }
    for (const auto& chunk : chunks) {
        SCOPED_TRACE(chunk.size());
        uint8_t padding = 0;
        const std::vector<uint8_t> expected = payload_bit_by_bit(chunk, padding);
        const auto block = encode_block(chunk);
        const std::vector<uint8_t> payload(block.begin() + 6, block.end());
        // A block kept as it is has no compressed payload to compare, so there the test checks
        // that compression would not have paid off.
        if (block[0] == 1) {
            EXPECT_EQ(payload, expected);
            EXPECT_EQ(block[5], padding);
        } else {
            EXPECT_GT(expected.size() + 6, chunk.size());
            EXPECT_EQ(payload, chunk);
        }
        EXPECT_EQ(expand_payload(expected, padding), chunk);
        // Each copy of the compression that this processor runs, not only the one encode_block takes.
        std::vector<uint8_t> out(chunk.size() * 9 / 8 + 32);
        // The buffer made above covers the worst case of nine bits for each byte, plus 32 bytes to
        // spare.
        uint8_t copy_padding = 0;
        // The compressor runs while out still has its full size, because the argument is evaluated
        // before resize cuts the buffer down to the bytes written.
        out.resize(stored_blocks::compress_plainly(chunk.data(), chunk.size(), out.data(), out.size(), copy_padding));
        EXPECT_EQ(out, expected);
        EXPECT_EQ(copy_padding, padding);
        // This copy runs only where the processor supports it, so on another machine the test
        // passes without having tried it.
        if (stored_blocks::processor_extracts_bits()) {
            // The buffer was cut to the payload's length above and has to get its full size back
            // before the next compressor writes into it.
            out.assign(chunk.size() * 9 / 8 + 32, 0);
            out.resize(stored_blocks::compress_by_extraction(chunk.data(), chunk.size(), out.data(), out.size(),
                                                             copy_padding));
            EXPECT_EQ(out, expected);
            EXPECT_EQ(copy_padding, padding);
        }
    }
}

// A graph whose uncompressed stream has exactly `size` bytes: one STRING with an area of the right length.
String string_of_stream_size(size_t size)
{
    String s(std::string(100, '\0'));
    // Everything in the stream except the characters has a fixed length, so subtracting the 100
    // characters leaves the overhead. A second string with size - base characters then fills the
    // stream exactly. The requested size must not be below that overhead, or the unsigned
    // subtraction wraps around.
    const size_t base = uncompressed_stream(s).size() - 100;
    s = String(std::string(size - base, '\0'));
    return s;
}

TEST(StoredBlocks, StreamOfExactlyOneBlockAndOneByteMore)
{
    // 262144 bytes is the most one block holds, so this stream must not open a second, empty
    // block.
    const String exact = string_of_stream_size(262144);
    ASSERT_EQ(uncompressed_stream(exact).size(), 262144u);
    auto one = blocks_of(stored(exact));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].mode, 1);

    const String more = string_of_stream_size(262145);
    const auto bytes = stored(more);
    auto two = blocks_of(bytes);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].mode, 1);
    EXPECT_EQ(two[1].mode, 0); // one byte does not pay to compress
    EXPECT_EQ(two[1].length, 1u);
    auto back = retrieved<String>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->area, more.area);
}

TEST(StoredBlocks, ValuesStraddleBlocks)
{
    LinkedList<int32_t> numbers;
    // The cells' bodies alone take 70000 * 8 = 560000 bytes, more than the 524288 of two blocks,
    // so values are certain to meet block ends. The largest item, 69999 * 7919 - 3, still fits 32
    // bits.
    for (int32_t i = 0; i < 70000; ++i) numbers.extend(i * 7919 - 3);
    const auto bytes = stored(numbers);
    EXPECT_GT(blocks_of(bytes).size(), 2u);
    auto back = retrieved<LinkedList<int32_t>>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, numbers);
}

// The room kept from one graph to the next, let go between two stores, changes neither the bytes nor the
// graph read back.
TEST(StoredGraph, TheKeptRoomLetGoBetweenTwoStoresChangesNothing)
{
    LinkedList<int32_t> numbers;
    for (int32_t i = 0; i < 5000; ++i) numbers.extend(i * 7);
    const auto kept = stored(numbers);
    release_kept_form();
    const auto made_again = stored(numbers);
    EXPECT_EQ(made_again, kept);
    // Letting go once more before the read shows that the reader needs nothing left over from the
    // store.
    release_kept_form();
    auto back = retrieved<LinkedList<int32_t>>(made_again);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, numbers);
}

// ----------------------------------------------------------------------- references and cycles

TEST(StoredGraph, TwoObjectsThatReferToEachOther)
{
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->value = 1;
    b->value = 2;
    a->other = b;
    b->other = a;
    const auto bytes = stored(*a);

    // b is written first and refers to the root's identity, whose record follows.
    MemorySource source(bytes);
    // retrieve_form stops at the parsed records and makes no Node, so their order and raw
    // identities can be examined.
    const StoredForm form = retrieve_form(source);
    ASSERT_EQ(form.size(), 6u); // two nodes, two strings, two areas
    EXPECT_EQ(form.root, 5u);
    const int other = Node::description().attribute_index("other");
    const int value = Node::description().attribute_index("value");
    const RecordView root = form.view(form.root);
    // A reference holds an identity and not a position, so index_of translates it. It returns an
    // optional, which is dereferenced unchecked because the count of six records was asserted
    // before.
    const RecordView first_node = form.view(*form.index_of(root.field(size_t(other)).as_identity()));
    EXPECT_LT(first_node.index(), root.index());
    EXPECT_EQ(first_node.field(size_t(other)).as_identity(), root.identity());
    EXPECT_EQ(first_node.field(size_t(value)).as_integer(), 2);

    auto back = retrieved<Node>(bytes);
    ASSERT_TRUE(back && back->other);
    EXPECT_EQ(back->value, 1);
    EXPECT_EQ(back->other->value, 2);
    EXPECT_EQ(back->other->other, back);
    // Both pairs hold each other through shared_ptr and would never be freed, so one side of each
    // cycle is cleared.
    back->other->clear_references();
    a->clear_references();
}

TEST(StoredGraph, SharedObjectIsOneRecordAndStaysShared)
{
    auto shared = std::make_shared<Node>();
    // The null item still takes a cell and counts, but leads to no further record.
    LinkedList<std::shared_ptr<Node>> list{shared, shared, nullptr};
    auto back = deep_copy(list);
    ASSERT_EQ(back->count(), 3);
    EXPECT_EQ(back->i_th(1), back->i_th(2));
    EXPECT_NE(back->i_th(1), shared);
    EXPECT_EQ(back->i_th(3), nullptr);
    // list, three cells, one node with its label and area
    EXPECT_EQ(stored_form_of(list).size(), 7u);
}

// The full types of the containers' records are made once per instantiation: containers of one element type
// (a GAME_LIST beside a LINKED_LIST, a cursor list beside both) keep their own, whichever was stored first, and
// a graph stored again after the others gives the bytes it gave before them.
TEST(StoredGraph, ContainersKeepTheirOwnFullTypesWhicheverIsStoredFirst)
{
    auto node = std::make_shared<Node>();
    GameList<std::shared_ptr<Node>> game_list{node};
    LinkedList<std::shared_ptr<Node>> list{node, node};
    CursorList<std::shared_ptr<Node>> cursor_list{node};
    SortedTwoWayList<std::shared_ptr<Node>> sorted;
    sorted.extend(node);
    Array<std::shared_ptr<Node>> nodes(1, 1);
    nodes.put(node, 1);
    Array<int32_t> numbers(1, 2);
    struct Case {
        const Stored* root;
        const char* root_type;
        const char* part_type; // of the cells or the area
    };
    // Roots and their parts are checked by full type. A cursor list is stored as a LINKED_LIST, so
    // nothing in its bytes tells that it was one.
    const Case cases[] = {
        {&game_list, "GAME_LIST [TEST_NODE]", "LINKABLE [TEST_NODE]"},
        {&list, "LINKED_LIST [TEST_NODE]", "LINKABLE [TEST_NODE]"},
        {&cursor_list, "LINKED_LIST [TEST_NODE]", "LINKABLE [TEST_NODE]"},
        {&sorted, "SORTED_TWO_WAY_LIST [TEST_NODE]", "BI_LINKABLE [TEST_NODE]"},
        {&nodes, "ARRAY [TEST_NODE]", "SPECIAL [TEST_NODE]"},
        {&numbers, "ARRAY [INTEGER]", "SPECIAL [INTEGER]"},
    };
    std::vector<std::vector<uint8_t>> first;
    // The first pass stores in table order and the loop below in reverse, so each container is
    // stored both before and after those that share its element type.
    for (const Case& c : cases) first.push_back(stored(*c.root));
    // Testing i and then decreasing it runs from the last case to 0 without an unsigned index ever
    // having to go below zero.
    for (size_t i = std::size(cases); i-- > 0;) {
        const Case& c = cases[i];
        const auto bytes = stored(*c.root);
        EXPECT_EQ(bytes, first[i]) << c.root_type;
        MemorySource source(bytes);
        const StoredForm form = retrieve_form(source);
        EXPECT_EQ(form.full_type(form.root).text(), c.root_type);
        size_t parts = 0;
        for (uint32_t r = 0; r < form.size(); ++r) parts += form.full_type(r).text() == c.part_type ? 1 : 0;
        EXPECT_GE(parts, 1u) << c.root_type;
    }
}

TEST(StoredGraph, ReferenceToAMissingIdentityReadsAsNone)
{
    Stream s;
    // A record of type 0 with the identity 5: value 7, flag 1, other 99, label 0. No record has
    // the identity 99, and 0 means no reference, which a text member reads as an empty string.
    s.text(node_header).u32(1).record(5, 0).u32(7).u8(1).u32(99).u32(0);
    auto node = retrieved<Node>(wrap(s));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->other, nullptr);
    EXPECT_EQ(node->value, 7);
    EXPECT_TRUE(node->flag);
    EXPECT_EQ(node->label, "");
}

TEST(StoredGraph, AnyNonzeroBooleanByteIsTrue)
{
    Node n;
    n.flag = true;
    const auto stream = uncompressed_stream(n);
    Stream s;
    // The flag byte 0x5A is neither 0 nor 1, so a reader that tested for 1 would return false.
    s.text(node_header).u32(1).record(1, 0).u32(0).u8(0x5A).u32(0).u32(0);
    EXPECT_TRUE(retrieved<Node>(wrap(s))->flag);
    // The writer writes 1: the flag byte is the fifth of the root's 13-byte body, the last record.
    EXPECT_EQ(stream[stream.size() - 9], 1);
}

TEST(StoredGraph, StringAreaLongerThanCountReadsBackTheSame)
{
    String s;
    // area is set directly and count afterwards, so the two disagree: text() stops at count, while
    // the area keeps its 8 characters through the round trip.
    s.area = "abcdefgh";
    s.count = 3;
    auto back = retrieved<String>(stored(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->area.size(), 8u);
    EXPECT_EQ(back->text(), "abc");
    EXPECT_TRUE(same_graph(s, *back));

    // Read into a text member, only the counted characters count.
    Stream m;
    m.text("3\n3\n0 TEST_NODE 16 0\n1 STRING 16 0\n2 SPECIAL 0 1 134217728\n").u32(3);
    // An area is written field by field: identity 10, the array flag 0x01000000 joined with type
    // id 2, one type entry, 5 elements of 1 byte and the characters.
    m.u32(10).u32(0x01000002).u16(1).u32(5).u32(1).text("hello");
    // The STRING has the identity 11, a count of 2 and the area 10, and the node on the next line
    // takes it as its label. So "hello" is read as "he".
    m.record(11, 1).u32(0).u32(2).u8(0).u32(10);
    m.record(12, 0).u32(0).u8(0).u32(0).u32(11);
    auto node = retrieved<Node>(wrap(m));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->label, "he");
}

TEST(StoredGraph, RootClassIsKeptForTheCallerToTest)
{
    Date d(1941, 6, 22);
    // Asking for Stored accepts whatever class the root has; the caller decides by its stored
    // class or by a cast.
    auto root = retrieved<Stored>(stored(d));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->stored_class().name(), "DATE");
    EXPECT_EQ(std::dynamic_pointer_cast<Date>(root)->day(), 22);

    GameList<std::shared_ptr<Node>> sprites{std::make_shared<Node>()};
    auto list = retrieved<GameList<std::shared_ptr<Node>>>(stored(sprites));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->count(), 1);
}

// --------------------------------------------------------------------------------- failure texts

TEST(StoredGraphFailures, EveryReaderText)
{
    const std::string node_record = Stream().record(1, 0).u32(0).u8(0).u32(0).u32(0).bytes;
    const std::string one_node = std::string(node_header) + Stream().u32(1).bytes + node_record;
    // Adds an object count of zero, so that these cases fail in the header or the table of types
    // and not through missing data behind it.
    auto line_stream = [](const std::string& header) { return wrap(header + Stream().u32(0).bytes); };
    // The table follows the reading order: kind byte, block header, header lines, type lines,
    // records. An unknown or unsuitable class fails with its name alone as the text, in which
    // bytes that do not print, and the backslash itself, appear as \x codes. The type table is
    // checked as a whole: DATE with size 8 is refused although no object uses it.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {"nothing to read", {}, "Retrieve: unable to read type of storable."},
        {"unknown kind", {5}, "invalid retrieve type"},
        {"kind 6", wrap(one_node, 6), "Retrieve: stored graphs of kind 6 are not supported."},
        {"kind 9", wrap(one_node, 9), "Retrieve: stored graphs of kind 9 are not supported."},
        {"kind 10", wrap(one_node, 10), "Retrieve: stored graphs of kind 10 are not supported."},
        {"kind 11", wrap(one_node, 11), "Retrieve: stored graphs of kind 11 are not supported."},
        {"kind 12", wrap(one_node, 12), "Retrieve: stored graphs of kind 12 are not supported."},
        {"kind 14", wrap(one_node, 14), "Retrieve: stored graphs of kind 14 are not supported."},
        {"kind byte only", {7}, "Retrieve: compression header mismatch."},
        {"short block header", {7, 0, 0, 0}, "Retrieve: compression header mismatch."},
        {"empty block", {7, 0, 0, 0, 0, 0, 0}, "incomplete file"},
        {"empty compressed block", {7, 1, 0, 0, 0, 0, 0}, "incomplete file"},
        {"first line not a number", line_stream("many\n1\n"),
         "General retrieve: unable to read number of different types."},
        {"second line not a number", line_stream("1\nx\n"), "General retrieve: unable to read number of header lines."},
        {"type line of two fields", line_stream("1\n1\n0 TEST_NODE\n"),
         "General retrieve: unable to read type description."},
        {"generic code not a number", line_stream("1\n1\n0 LINKED_LIST 16 1 abc\n"),
         "General retrieve: unable to read generic information."},
        {"generic codes missing", line_stream("1\n1\n0 LINKED_LIST 16 1\n"),
         "General retrieve: unable to read generic information."},
        {"unknown class", line_stream("1\n1\n0 NO_SUCH_CLASS 4 0\n"), "NO_SUCH_CLASS"},
        {"class name of bytes that do not print", line_stream(std::string("1\n1\n0 \0A\x7F\\\xE9 4 0\n", 16)),
         "\\x00A\\x7F\\x5C\\xE9"},
        {"generic class without parameters", line_stream("1\n1\n0 LINKED_LIST 16 0\n"), "LINKED_LIST"},
        {"no derivation with the kind", line_stream("1\n1\n0 LINKED_LIST 16 1 134217728\n"), "LINKED_LIST"},
        {"size differs, no object of it", line_stream("2\n2\n0 TEST_NODE 16 0\n1 DATE 8 0\n"), "DATE"},
        {"expanded elements", wrap(std::string(node_header) + Stream().u32(1).record(1, 0x00010000).bytes),
         "General retrieve: not a storable object."},
        {"tuple", wrap(std::string(node_header) + Stream().u32(1).record(1, 0x41000000).bytes),
         "General retrieve: not a storable object."},
    };
    for (const Case& c : cases) EXPECT_EQ(retrieve_failure(c.bytes), c.text) << c.what;
}

// A sink that takes bytes the way a test asks.
class TestSink : public ByteSink {
public:
    // Gets the number of the call, counted from 0, and the bytes offered, and returns how many of
    // them it claims to have taken.
    std::function<long(size_t call, size_t length)> take;
    size_t calls = 0;
    long write(const uint8_t*, size_t length) override { return take(calls++, length); }
};

// A class with an attribute of a kind no class of the game may use, and one whose name has a blank.
class Odd : public Stored {
public:
    const ClassDescription& stored_class() const override
    {
        // The accessors are null, so this description serves only as long as the writer refuses
        // the class by its kind before reading a value.
        static const ClassDescription d("TEST_ODD", nullptr, {{"small", Kind::integer_16, nullptr}}, nullptr);
        return d;
    }
};
class Blank : public Stored {
public:
    const ClassDescription& stored_class() const override
    {
        // Blanks separate the fields of a type line, so a name that contains one could not be read
        // back.
        static const ClassDescription d("TEST BLANK", nullptr, {}, nullptr);
        return d;
    }
};

class BlankGeneric : public Stored {
public:
    const ClassDescription& stored_class() const override
    {
        // The one parameter makes this a generic class, for which the writer has a text of its
        // own.
        static const ClassDescription d("TEST BLANK_LIST", nullptr, {}, nullptr, {Kind::integer});
        return d;
    }
};

std::string store_failure(const Stored& root, ByteSink& sink)
{
    // An empty result means that the graph was stored. Exceptions other than Failure pass through
    // to the test.
    try {
        store_graph(root, sink);
    } catch (const Failure& failure) {
        return failure.text();
    }
    return "";
}

TEST(StoredGraphFailures, EveryWriterText)
{
    Node node;
    TestSink no_kind;
    no_kind.take = [](size_t, size_t) { return 0L; };
    EXPECT_EQ(store_failure(node, no_kind), "Store: unable to write the kind of storable.");

    TestSink greedy;
    // Claims one byte more than it was offered, which must be reported instead of being counted as
    // progress.
    greedy.take = [](size_t, size_t length) { return long(length) + 1; };
    EXPECT_EQ(store_failure(node, greedy), "Store: incorrect compression size.");

    TestSink refuses_block;
    // The first call writes the kind byte, so taking that and nothing afterwards lets the failure
    // fall on the block.
    refuses_block.take = [](size_t call, size_t length) { return call == 0 ? long(length) : 0L; };
    EXPECT_THROW(store_graph(node, refuses_block), InputOutputFailure);

    TestSink trickle; // partial writes are repeated until the block is gone
    // At most 3 bytes go per call, so even a small block needs several calls, each continuing
    // where the last one stopped.
    trickle.take = [](size_t, size_t length) { return long(std::min<size_t>(length, 3)); };
    EXPECT_EQ(store_failure(node, trickle), "");
    EXPECT_GT(trickle.calls, 3u);

    MemorySink sink;
    EXPECT_EQ(store_failure(Odd(), sink), "General store: not a storable object.");
    EXPECT_EQ(store_failure(Blank(), sink), "General store: unable to write type description.");
    EXPECT_EQ(store_failure(BlankGeneric(), sink), "General store: unable to write the generic type name.");
}

TEST(StoredGraphFailures, TornInput)
{
    Node node;
    // The length matters: half of the bytes must reach past the kind byte and the block header, so
    // that the cut falls inside the payload.
    node.label = "a label long enough to need a few bytes";
    const auto bytes = stored(node);
    // The whole input has to be readable first, or the failures below would say nothing about the
    // cut.
    ASSERT_EQ(retrieve_failure(bytes), "");

    // Cut in the middle of the payload: an input/output failure.
    std::vector<uint8_t> torn(bytes.begin(), bytes.begin() + long(bytes.size() / 2));
    MemorySource source(torn);
    EXPECT_THROW(retrieve_graph(source), InputOutputFailure);

    // Cut at a block boundary while records are still expected.
    const std::string stream(Stream().text(node_header).u32(2).bytes +
                             Stream().record(1, 0).u32(0).u8(0).u32(0).u32(0).bytes);
    // The count announces two objects but the block ends after one, so the reader looks for
    // another block and finds no header. That gives the same text as an input that ends after its
    // kind byte.
    EXPECT_EQ(retrieve_failure(wrap(stream)), "Retrieve: compression header mismatch.");
}

// ------------------------------------------------------------------------------------ hostile input

TEST(StoredGraphFailures, HostileInputsAreRejectedWithATextBeforeAnythingGrows)
{
    const std::string header = node_header;
    // Wraps records behind the Node header. The object count is passed apart from them, so that a
    // case can announce more or fewer than it supplies.
    auto graph = [&](const Stream& records, int32_t count = 1) {
        return wrap(header + Stream().u32(uint32_t(count)).bytes + records.bytes);
    };
    const Stream node = Stream().u32(0).u8(0).u32(0).u32(0); // a node's body
    // Announces a payload of 0x7FFFFFFF bytes and supplies none. The expected text speaks of the
    // length, so it must be judged from the header before any room is made or read.
    std::vector<uint8_t> huge_block{7, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0};
    // A full block of 262144 bytes takes at most 262144 * 9 / 8 = 294912 bytes when compressed, so
    // this payload is one byte too long. As zeros it would expand to 294913 * 8 = 2359304 bytes.
    std::vector<uint8_t> long_expansion{7, 1, 0x00, 0x04, 0x80, 0x01, 0}; // 294913 zero bytes of payload
    long_expansion.resize(long_expansion.size() + 294913, 0);
    // One byte of payload with a padding of 9, although a byte has no more than 7 bits to leave
    // unused.
    std::vector<uint8_t> bad_padding{7, 1, 0, 0, 0, 1, 9, 0};
    // Two of the cases differ only in how large the count is: 0x7FFFFFFF is refused for its size
    // at once, while 1000000 is accepted as a number and fails when the stream runs out. In the
    // last case the record referred to exists, but a DATE cannot take the place of a TEST_NODE.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {"payload longer than a block can be", huge_block, "Retrieve: block larger than the format allows."},
        {"expansion beyond a block", long_expansion, "Retrieve: block larger than the format allows."},
        {"padding over 7", bad_padding, "Retrieve: damaged compressed block."},
        {"header line without end", wrap(std::string(5000, '1')),
         "General retrieve: unable to read number of different types."},
        {"more type lines than type ids", wrap(std::string("1\n2\n0 TEST_NODE 16 0\n0 TEST_NODE 16 0\n")),
         "General retrieve: unable to read number of header lines."},
        {"type id beyond the count", wrap(std::string("1\n1\n3 TEST_NODE 16 0\n")),
         "Retrieve: type id 3 outside the table of types."},
        {"no object", graph(Stream(), 0), "Retrieve: the graph holds no object."},
        {"negative object count", graph(Stream(), -5), "Retrieve: invalid object count."},
        {"object count far beyond the stream", graph(Stream(), 0x7FFFFFFF),
         "Retrieve: the graph is larger than the game reads."},
        {"object count beyond the stream", graph(Stream(), 1000000), "Retrieve: compression header mismatch."},
        {"identity 0", graph(Stream().record(0, 0).text(node.bytes)), "Retrieve: a record has the identity 0."},
        {"identity twice", graph(Stream().record(4, 0).text(node.bytes).record(4, 0).text(node.bytes), 2),
         "Retrieve: two records have the identity 4."},
        {"type id without a line", graph(Stream().record(1, 7).text(node.bytes)),
         "Retrieve: type id 7 outside the table of types."},
        {"array flag on an object", graph(Stream().record(1, 0x01000000).text(node.bytes)),
         "Retrieve: array storage flags do not match the record's type."},
        {"compound count 0", graph(Stream().u32(1).u32(0).u16(0)), "Retrieve: invalid compound type."},
        {"compound entry outside the table", graph(Stream().u32(1).u32(0).u16(2).u16(0).u16(9)),
         "Retrieve: type id 9 outside the table of types."},
        {"compound list of a class without parameters", graph(Stream().u32(1).u32(0).u16(2).u16(0).u16(0)),
         "Retrieve: invalid compound type."},
        {"reference to a record of another class",
         wrap(std::string("2\n2\n0 TEST_NODE 16 0\n1 DATE 4 0\n") +
              Stream().u32(2).record(2, 1).u32(5).record(1, 0).u32(0).u8(0).u32(2).u32(0).bytes),
         "Retrieve: DATE where TEST_NODE is expected."},
    };
    for (const Case& c : cases) EXPECT_EQ(retrieve_failure(c.bytes), c.text) << c.what;
}

TEST(StoredGraphFailures, DamagedContainersAreRejected)
{
    // Lists of integers: LINKED_LIST [INTEGER] (type 0) with LINKABLE [INTEGER] cells (type 1).
    const std::string header = "2\n2\n0 LINKED_LIST 16 1 268435456\n1 LINKABLE 8 1 268435456\n";
    // The body has item before right, the reverse of the canonical order, and right is 0 in the
    // last cell.
    auto cell = [](int32_t identity, int32_t item, int32_t right) {
        return Stream().record(identity, 1).u32(uint32_t(item)).u32(uint32_t(right)).bytes;
    };
    // After the count come the three flags and then the two references, both set to the first
    // cell.
    auto list = [](int32_t identity, int32_t count, int32_t first) {
        return Stream()
            .record(identity, 0)
            .u32(uint32_t(count))
            .u8(0)
            .u8(0)
            .u8(0)
            .u32(uint32_t(first))
            .u32(uint32_t(first))
            .bytes;
    };
    auto graph = [&](std::initializer_list<std::string> records) {
        // The object count is taken from the records given, so these cases are wrong in their
        // links or counts and not in the number of objects.
        std::string s = header + Stream().u32(uint32_t(records.size())).bytes;
        for (const auto& r : records) s += r;
        return wrap(s);
    };
    // The undamaged form must be accepted: the list counts 2 and its cells run from 2 to 3 to
    // none. Each case below changes one thing about it.
    EXPECT_EQ(retrieve_failure(graph({cell(2, 5, 3), cell(3, 6, 0), list(1, 2, 2)})), "");
    // The count bounds the walk over the cells. In the loop 2, 3, 2 the walk still finds a next
    // cell after two items and fails instead of running on. A count of 1000 or -1 is refused by
    // comparison with the number of records, before room is made for items.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {"cells loop", graph({cell(2, 5, 3), cell(3, 6, 2), list(1, 2, 2)}),
         "Retrieve: a list has more cells than its count."},
        {"count above the cells", graph({cell(2, 5, 0), list(1, 2, 2)}),
         "Retrieve: a list has fewer cells than its count."},
        {"count above the records", graph({cell(2, 5, 0), list(1, 1000, 2)}),
         "Retrieve: a list counts more items than the graph holds."},
        {"negative count", graph({cell(2, 5, 0), list(1, -1, 2)}),
         "Retrieve: a list counts more items than the graph holds."},
        {"a cell that is the list", graph({list(1, 1, 1)}),
         "Retrieve: LINKED_LIST [INTEGER] where LINKABLE [INTEGER] is expected."},
    };
    for (const Case& c : cases) EXPECT_EQ(retrieve_failure(c.bytes), c.text) << c.what;

    // A STRING whose count exceeds its area.
    Stream s;
    s.text("2\n2\n0 STRING 16 0\n1 SPECIAL 0 1 134217728\n").u32(2);
    // The area holds the 2 characters "ab", while the STRING on the next line counts 3.
    s.u32(2).u32(0x01000001).u16(1).u32(2).u32(1).text("ab");
    s.record(1, 0).u32(0).u32(3).u8(0).u32(2);
    EXPECT_EQ(retrieve_failure(wrap(s)), "Retrieve: a STRING counts more characters than its area holds.");

    // A map whose size is larger than its cells.
    Stream m;
    m.text("2\n2\n0 MAP 24 1 268435456\n1 SPECIAL 0 1 268435456\n").u32(2);
    // The area holds two elements of 4 bytes, but the map on the next line is 2 by 2 with the
    // bounds 1 to 4 and so needs four.
    m.u32(2).u32(0x01000001).u16(1).u32(2).u32(4).u32(1).u32(2);
    m.record(1, 0).u32(2).u32(4).u32(1).u32(2).u8(0).u32(2);
    EXPECT_EQ(retrieve_failure(wrap(m)), "Retrieve: SPECIAL [INTEGER] holds fewer elements than its container counts.");
}

TEST(StoredGraphFailures, ARejectedGraphWithCyclesLeavesNothingBehind)
{
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->other = b;
    b->other = a;
    auto bytes = uncompressed_stream(*a);
    // Replace the root's label reference by a reference to b: a node where a STRING is expected.
    const auto wrapped = wrap(std::string(bytes.begin(), bytes.end()));
    MemorySource source(wrapped);
    // The parsed form is changed instead of the bytes, because it tells where each record's body
    // begins.
    StoredForm form = retrieve_form(source);
    const int label = Node::description().attribute_index("label");
    const int other = Node::description().attribute_index("other");
    const RecordView root = form.view(form.root);
    const int32_t b_identity = root.field(size_t(other)).as_identity();
    auto& record = form.records[form.root];
    const int32_t offset = Node::description().body_offset(size_t(label));
    // Writes the identity over the label's 4 bytes, lowest byte first, as the format stores
    // integers.
    for (int i = 0; i < 4; ++i) form.bytes[record.body_offset + size_t(offset + i)] = uint8_t(b_identity >> (8 * i));
    // Taken after a and b exist, so it counts them, and any difference after the failed build is
    // nodes which that build left alive.
    const int before = Node::live;
    try {
        // The nodes of this graph refer to each other, so dropping the root alone would not free
        // those already made. The build has to undo their references before the failure leaves it,
        // or live would stay above the earlier count.
        build_graph(form);
        ADD_FAILURE() << "accepted";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.text(), "Retrieve: TEST_NODE where STRING is expected.");
    }
    EXPECT_EQ(Node::live, before);
    a->clear_references();
}

} // namespace stored_graph_test
} // namespace qvk
