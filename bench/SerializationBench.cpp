// Parse and write throughput of a 1 MB key/value text, and a deep copy of a 20-entry object.
#include "framework/core/diagnostics/Log.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Serialization;

// Serialize and Deserialize pair up by key, so a field added to one has to be added to the other
// under the same name, or its value does not come back.
struct Slot : ISerializable {
    int x = 0;
    int y = 0;
    float weight = 0.5f;
    std::string chip = "KMatchThree.Core.SimpleChip";
    bool locked = false;
    void Serialize(Writer& writer) const override {
        writer.Write("x", x);
        writer.Write("y", y);
        writer.Write("weight", weight);
        writer.Write("chip", chip);
        writer.Write("locked", locked);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("x", x);
        reader.Read("y", y);
        reader.Read("weight", weight);
        reader.Read("chip", chip);
        reader.Read("locked", locked);
    }
};

struct Level : ISerializable {
    std::vector<std::shared_ptr<Slot>> slots;
    void Serialize(Writer& writer) const override { writer.Write("slots", slots); }
    void Deserialize(const Reader& reader) override {
        // The whole vector is replaced, so slots held before the read do not stay beside the
        // loaded ones.
        slots = reader.ReadCollection<std::shared_ptr<Slot>>("slots").ToVector();
    }
};

// Twenty entries of mixed kinds.
struct Record : ISerializable {
    int number = 7;
    float real = 0.25f;
    // The inner quotes are part of the value, so the writer gets a string that contains quote
    // characters.
    std::string name = "record \"quoted\"";
    bool flag = true;
    // Larger than 2^53, beyond which a double no longer holds every integer, so this value needs
    // true 64-bit handling to come through unchanged.
    std::int64_t stamp = 637000000000000000;
    std::vector<int> numbers{1, 2, 3, 4, 5};
    std::map<std::string, float> weights{{"a", 1}, {"b", 2}};
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
    int extra[12] = {};
    void Serialize(Writer& writer) const override {
        writer.Write("number", number);
        writer.Write("real", real);
        writer.Write("name", name);
        writer.Write("flag", flag);
        writer.Write("stamp", stamp);
        writer.Write("numbers", numbers);
        writer.Write("weights", weights);
        writer.Write("slot", slot);
        // The eight entries above and these twelve, "extra0" to "extra11", make up the twenty.
        // Deserialize builds the same keys from the same index.
        for (int index = 0; index < 12; ++index) writer.Write("extra" + std::to_string(index), extra[index]);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("number", number);
        reader.Read("real", real);
        reader.Read("name", name);
        reader.Read("flag", flag);
        reader.Read("stamp", stamp);
        numbers = reader.ReadCollection<int>("numbers").ToVector();
        // A new Record already holds "a" and "b", and the loop below only assigns. Without the
        // clear, those defaults would remain when the text has no such keys.
        weights.clear();
        // The key is tested before it is dereferenced, so an entry without a key is skipped.
        for (const auto& [key, weight] : reader.ReadDictionary<float>("weights"))
            if (key) weights[*key] = weight;
        reader.Read("slot", slot);
        for (int index = 0; index < 12; ++index) reader.Read("extra" + std::to_string(index), extra[index]);
    }
};

// Each benchmark here calls this first. The lambda initializes a function-local static, so the
// registrations run once per process however many benchmarks are run.
void Register() {
    static const bool registered = [] {
        Korvane::RegisterSerializationTypes();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<Slot, ISerializable>("Bench.Slot");
        types.Register<Level, ISerializable>("Bench.Level");
        types.Register<Record, ISerializable>("Bench.Record");
        return true;
    }();
    (void)registered;
}

// A level of slots whose text is about 1 MB.
std::shared_ptr<Level> MegabyteLevel() {
    // Slots are added in batches of 500, and the whole level is converted to text again before
    // each batch to measure it. The result therefore passes the million bytes by up to one batch.
    // That repeated conversion is slow, so callers build the level before their timed loop.
    auto level = std::make_shared<Level>();
    while (Serializator::ToTextData(level).size() < 1'000'000) {
        for (int index = 0; index < 500; ++index) {
            auto slot = std::make_shared<Slot>();
            // Column and row in a grid nine wide, taken from the slots already present: slot 500
            // gets x = 500 % 9 = 5 and y = 500 / 9 = 55. The weight follows the batch index
            // instead, so it starts again at 0 with slot 500.
            slot->x = static_cast<int>(level->slots.size()) % 9;
            slot->y = static_cast<int>(level->slots.size()) / 9;
            slot->weight = 0.1f * static_cast<float>(index);
            level->slots.push_back(slot);
        }
    }
    return level;
}

void ParseText(benchmark::State& state) {
    Register();
    // Built ahead of the loop, so neither the level nor its text counts towards the parse time.
    const std::string text = Serializator::ToTextData(MegabyteLevel());
    for (auto _ : state) {
        // Only the Reader is built here, with no Level or Slot objects; ReadObjects times the text
        // being turned into those as well.
        const Reader reader(text);
        benchmark::DoNotOptimize(reader.data().childs.size());
    }
    // Iterations times text size lets the library report bytes per second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseText)->Unit(benchmark::kMillisecond);

void ReadObjects(benchmark::State& state) {
    Register();
    const std::string text = Serializator::ToTextData(MegabyteLevel());
    for (auto _ : state) {
        const auto level = Serializator::FromTextData<Level>(text);
        benchmark::DoNotOptimize(level->slots.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadObjects)->Unit(benchmark::kMillisecond);

void WriteText(benchmark::State& state) {
    Register();
    const auto level = MegabyteLevel();
    // Set inside the loop and used after it. The level does not change between passes, so the last
    // size stands for each of them.
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = Serializator::ToTextData(level);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(WriteText)->Unit(benchmark::kMillisecond);

void CloneRecord(benchmark::State& state) {
    Register();
    // The record is created once and only the cloning is timed, with its vector, map and nested
    // slot.
    const auto record = std::make_shared<Record>();
    for (auto _ : state) benchmark::DoNotOptimize(ISerializableExtensions::Clone(record));
}
BENCHMARK(CloneRecord);

} // namespace
