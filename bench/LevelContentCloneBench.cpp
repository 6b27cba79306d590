// The hot path of every generated piece: a chip prototype of the "LevelContent" catalogue cloned
// through its text, then configured by its content record.

#include "engine/platform/MainThread.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UITypes.h"
#include "game/board/content/LevelContent.h"
#include "game/board/kinds/SimpleChip.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/registration/BoardTypes.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace KMatchThree::Core;

// A chip as the catalogue holds one: body, colour and layers written after the level-content keys.
class BenchChip final : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(BenchChip)); }
    // The two types listed here are the two that SetupVariable casts to; a variable added to one
    // belongs in the other as well.
    std::vector<std::type_index> GetVariblesTypes() const override {
        return {std::type_index(typeid(ColoredVariable)), std::type_index(typeid(LayeredVariable))};
    }
    // A pointer cast gives null on a type mismatch, so a call changes only the field its variable
    // stands for, and a variable of another type changes nothing.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override {
        if (const auto* colored = dynamic_cast<const ColoredVariable*>(&variable)) colorInfo = colored->info;
        if (const auto* layered = dynamic_cast<const LayeredVariable*>(&variable)) layers = layered->layers;
    }
    void Serialize(Korvane::Serialization::Writer& writer) const override {
        LevelContent::Serialize(writer);
        writer.Write("colorInfo", colorInfo);
        writer.Write("layers", layers);
        writer.Write("score", score);
    }
    // Reads the base keys first and then the same three key strings that Serialize writes; a key
    // renamed on one side only would lose that field in a clone made through text.
    void Deserialize(const Korvane::Serialization::Reader& reader) override {
        LevelContent::Deserialize(reader);
        reader.Read("colorInfo", colorInfo);
        reader.Read("layers", layers);
        reader.Read("score", score);
    }
    ItemColorInfo colorInfo;
    int layers = 1;
    int score = 60;
};

std::shared_ptr<BenchChip> Prototype() {
    // The static's initializer runs once per process, on the first call, so the registrations are
    // not repeated however many benchmarks ask for a prototype. Each call still returns a fresh
    // chip.
    static const bool registered = [] {
        Engine::MainThread::Record();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
        KMatchThree::RegisterBoardTypes();
        // BenchChip goes by the SimpleChip type name, not its own class name, and is registered
        // after the library types.
        Korvane::TypeRegistry::Instance().Register<BenchChip, LevelContent>("KMatchThree.Core.SimpleChip");
        return true;
    }();
    static_cast<void>(registered);
    auto chip = std::make_shared<BenchChip>();
    chip->ID("SimpleChip");
    chip->bodyName("SimpleChip");
    chip->storageElementFlags(Korvane::GameEntity::defaultElementFlag);
    return chip;
}

void CloneChipPrototype(benchmark::State& state) {
    // Built before the loop, so registration and set-up stay out of the measured time.
    const auto prototype = Prototype();
    for (auto _ : state) benchmark::DoNotOptimize(Korvane::Serialization::ISerializableExtensions::Clone(prototype));
}
BENCHMARK(CloneChipPrototype);

// The plain chip and its record have copies of their own, field by field: the same clones both ways.
std::shared_ptr<SimpleChip> PlainChip() {
    // Called for its registrations alone; the chip it returns is dropped.
    Prototype();
    auto chip = std::make_shared<SimpleChip>();
    chip->ID("SimpleChip");
    chip->bodyName("SimpleChip");
    chip->storageElementFlags(Korvane::GameEntity::defaultElementFlag);
    return chip;
}

// Both variants clone an equal prototype, so the gap between their times is the cost of going
// through text rather than copying fields. The flag stays fixed for a whole run.
void ClonePlainChip(benchmark::State& state, bool throughText) {
    const auto prototype = PlainChip();
    for (auto _ : state)
        benchmark::DoNotOptimize(throughText
                                     ? Korvane::Serialization::ISerializableExtensions::CloneThroughText(*prototype)
                                     : Korvane::Serialization::ISerializableExtensions::CloneObject(*prototype));
}
BENCHMARK_CAPTURE(ClonePlainChip, FieldByField, false);
BENCHMARK_CAPTURE(ClonePlainChip, ThroughText, true);

// What a generator does for each chip: the clone, then the record's colour and layers.
void CloneAndConfigureChip(benchmark::State& state) {
    const auto prototype = Prototype();
    auto colored = std::make_shared<ColoredVariable>();
    colored->info = ItemColorInfo::ByID(3);
    // The record is made once and shared by all iterations: colour 3 and a layer variable left at
    // its defaults. Only the clone and its configuration are timed.
    ContentInfo record(prototype, {colored, std::make_shared<LayeredVariable>()});
    for (auto _ : state) {
        auto chip = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
        // The design is applied to the clone, so the prototype stays as it was for the next
        // iteration.
        chip->ApplyDesign(record);
        benchmark::DoNotOptimize(chip);
    }
}
BENCHMARK(CloneAndConfigureChip);

} // namespace
