// Storing and retrieving a large stored graph, against memcpy of its uncompressed stream in the same run; the
// sample campaign's store and retrieve also as a ratio to that memcpy (ratio_to_memcpy) and in milliseconds.
//
// The graph: 200,000 small pieces (three integers, a boolean, a real and a reference to another piece) in
// an array, every tenth piece also in a linked list, so the graph has lists and shared objects.
// Rates: objects (records) per second and megabytes per second of the uncompressed stream.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/stored_containers.h"
#include "support/stored_graph.h"

#if __has_include("model/campaign.h")
#include "model/campaign.h" // registers the campaign's classes for the sample campaign below
#endif

namespace qvk {
namespace {

class Piece : public Stored {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t strength = 0;
    bool entrenched = false;
    float experience = 0;
    std::shared_ptr<Piece> neighbour;
    QVK_STORED_CLASS(Piece)
};

const ClassDescription& Piece::description()
{
    static const ClassDescription d =
        describe<Piece>("BENCH_PIECE", attribute("x", &Piece::x), attribute("y", &Piece::y),
                        attribute("strength", &Piece::strength), attribute("entrenched", &Piece::entrenched),
                        attribute("experience", &Piece::experience), attribute("neighbour", &Piece::neighbour));
    return d;
}

class Board : public Stored {
public:
    Array<std::shared_ptr<Piece>> pieces;
    LinkedList<std::shared_ptr<Piece>> reserves;
    QVK_STORED_CLASS(Board)
};

const ClassDescription& Board::description()
{
    static const ClassDescription d =
        describe<Board>("BENCH_BOARD", attribute("pieces", &Board::pieces), attribute("reserves", &Board::reserves));
    return d;
}

constexpr int32_t piece_count = 200000;

const Board& board()
{
    static const Board b = [] {
        // The pieces and their board are no classes of the game: the reader learns their names here.
        register_stored_class(&Piece::description);
        register_stored_class(&Board::description);
        Board board;
        board.pieces = Array<std::shared_ptr<Piece>>(1, piece_count);
        for (int32_t i = 1; i <= piece_count; ++i) {
            auto piece = std::make_shared<Piece>();
            piece->x = i % 317;
            piece->y = i / 317;
            piece->strength = 1 + i % 10;
            piece->entrenched = i % 3 == 0;
            piece->experience = float(i % 5) * 0.5f;
            if (i > 1) piece->neighbour = board.pieces.item(i / 2); // a tree: shared, but never deep
            board.pieces.put(piece, i);
            if (i % 10 == 0) board.reserves.extend(piece);
        }
        return board;
    }();
    return b;
}

struct Measures {
    std::vector<uint8_t> stored; // the bytes written, compressed
    size_t stream_bytes = 0;     // the uncompressed stream
    size_t records = 0;
};

const Measures& measures()
{
    static const Measures m = [] {
        Measures m;
        MemorySink sink;
        store_graph(board(), sink);
        m.stored = std::move(sink.bytes);
        m.stream_bytes = uncompressed_stream(board()).size();
        m.records = stored_form_of(board()).size();
        return m;
    }();
    return m;
}

void set_rates(benchmark::State& state)
{
    const Measures& m = measures();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(m.stream_bytes));
    state.counters["objects/s"] = benchmark::Counter(double(m.records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["stream_MB"] = double(m.stream_bytes) / 1e6;
    state.counters["file_MB"] = double(m.stored.size()) / 1e6;
}

void BM_StoreGraph(benchmark::State& state)
{
    const Measures& m = measures();
    for (auto _ : state) {
        MemorySink sink;
        sink.bytes.reserve(m.stored.size());
        store_graph(board(), sink);
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    set_rates(state);
}
BENCHMARK(BM_StoreGraph)->Unit(benchmark::kMillisecond);

void BM_RetrieveGraph(benchmark::State& state)
{
    const Measures& m = measures();
    for (auto _ : state) {
        MemorySource source(m.stored);
        auto root = retrieve_graph(source);
        benchmark::DoNotOptimize(root.get());
    }
    set_rates(state);
}
BENCHMARK(BM_RetrieveGraph)->Unit(benchmark::kMillisecond);

// The two halves of each: objects to records and back, records to bytes and back.
void BM_RecordsOfObjects(benchmark::State& state)
{
    for (auto _ : state) {
        StoredForm form = stored_form_of(board());
        benchmark::DoNotOptimize(form.bytes.data());
    }
    set_rates(state);
}
BENCHMARK(BM_RecordsOfObjects)->Unit(benchmark::kMillisecond);

void BM_RecordsFromBytes(benchmark::State& state)
{
    const Measures& m = measures();
    for (auto _ : state) {
        MemorySource source(m.stored);
        StoredForm form = retrieve_form(source);
        benchmark::DoNotOptimize(form.bytes.data());
    }
    set_rates(state);
}
BENCHMARK(BM_RecordsFromBytes)->Unit(benchmark::kMillisecond);

// The yardstick: copying the uncompressed stream once.
void BM_MemcpyOfTheStream(benchmark::State& state)
{
    const Measures& m = measures();
    std::vector<uint8_t> from(m.stream_bytes, 1), to(m.stream_bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    set_rates(state);
}
BENCHMARK(BM_MemcpyOfTheStream)->Unit(benchmark::kMillisecond);

// ---- the sample campaign that the sample-data tool writes into the build's data folder ----

struct Campaign {
    std::vector<uint8_t> file;
    std::shared_ptr<Stored> root;
    Measures measures;
};

const Campaign* sample_campaign()
{
    static const std::optional<Campaign> campaign = []() -> std::optional<Campaign> {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        const auto path = program.parent_path().parent_path() / "data" / "Campaigns" / "Europe 1939.cgn";
        std::ifstream in(path, std::ios::binary);
        if (error || !in) return std::nullopt;
        Campaign c;
        c.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        MemorySource source(c.file);
        c.root = retrieve_graph(source);
        c.measures.stored = c.file;
        c.measures.stream_bytes = uncompressed_stream(*c.root).size();
        c.measures.records = stored_form_of(*c.root).size();
        return c;
    }();
    return campaign ? &*campaign : nullptr;
}

// The fastest of a few copies of the campaign's uncompressed stream, in seconds: the anchor of its store and
// retrieve, taken in the same run.
double stream_memcpy_seconds(const Campaign& c)
{
    std::vector<uint8_t> from(c.measures.stream_bytes, 1), to(c.measures.stream_bytes);
    double best = 1e9;
    for (int i = 0; i < 30; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Runs `once` an iteration; beside the rates, its time in milliseconds and as a ratio to the stream's memcpy.
template <class Once>
void measure_campaign(benchmark::State& state, const Campaign& c, Once&& once)
{
    const double copy = stream_memcpy_seconds(c);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        once();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ms"] = total / double(state.iterations()) * 1e3;
    state.counters["ratio_to_memcpy"] = total / double(state.iterations()) / copy;
    state.counters["memcpy_ms"] = copy * 1e3;
}

void set_campaign_rates(benchmark::State& state, const Campaign& c)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(c.measures.stream_bytes));
    state.counters["objects/s"] =
        benchmark::Counter(double(c.measures.records), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["stream_MB"] = double(c.measures.stream_bytes) / 1e6;
    state.counters["file_MB"] = double(c.file.size()) / 1e6;
}

void BM_SampleCampaignStore(benchmark::State& state)
{
    const Campaign* c = sample_campaign();
    if (!c) return state.SkipWithError("no sample campaign in the build's data folder");
    {
        MemorySink again;
        store_graph(*c->root, again);
        if (again.bytes != c->file) return state.SkipWithError("the campaign stored again differs from its file");
    }
    measure_campaign(state, *c, [&] {
        MemorySink sink;
        sink.bytes.reserve(c->file.size());
        store_graph(*c->root, sink);
        benchmark::DoNotOptimize(sink.bytes.data());
    });
    set_campaign_rates(state, *c);
}
BENCHMARK(BM_SampleCampaignStore)->Unit(benchmark::kMillisecond);

void BM_SampleCampaignRetrieve(benchmark::State& state)
{
    const Campaign* c = sample_campaign();
    if (!c) return state.SkipWithError("no sample campaign in the build's data folder");
    measure_campaign(state, *c, [&] {
        MemorySource source(c->file);
        auto root = retrieve_graph(source);
        benchmark::DoNotOptimize(root.get());
    });
    set_campaign_rates(state, *c);
}
BENCHMARK(BM_SampleCampaignRetrieve)->Unit(benchmark::kMillisecond);

void BM_SampleCampaignMemcpy(benchmark::State& state)
{
    const Campaign* c = sample_campaign();
    if (!c) return state.SkipWithError("no sample campaign in the build's data folder");
    std::vector<uint8_t> from(c->measures.stream_bytes, 1), to(c->measures.stream_bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    set_campaign_rates(state, *c);
}
BENCHMARK(BM_SampleCampaignMemcpy)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qvk
