#pragma once

#include "tests/game/board/FallingFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/generators/ChipGeneratorCharge.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/generators/DefaultChipGenerator.h"
#include "game/board/generators/ExtendedChipGenerator.h"
#include "game/board/limiters/ChipCountLimiter.h"
#include "game/board/limiters/ChipLimiter.h"
#include "game/board/limiters/RanbomChipGenerator.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

#include <map>
#include <string>
#include <vector>

namespace GeneratorTest {

using namespace FallingTest;

/// A field with the generator controller, colour settings that map level colour i to palette colour
/// i + 1 (of six), and a catalogue of plain chips "Chip" (the default) and "Red", a block, and the
/// generator kinds.
class GeneratorFixture : public FallingFixture<StraightChipPhysic> {
public:
    void SetUp() override {
        FallingFixture::SetUp();
        auto plain = Prototype<LandingChip>("Chip");
        plain->storageElementFlags(Korvane::GameEntity::defaultElementFlag);
        WriteCatalogue(std::vector<std::shared_ptr<LevelContent>>{
            Prototype<SlotTest::TestGenerator>("Generator"), Prototype<DefaultChipGenerator>("Default"),
            Prototype<ExtendedChipGenerator>("Extended"), Prototype<ChipGeneratorCharge>("Charge"),
            Prototype<SlotTest::TestJelly>("Jelly"), Prototype<LandingChip>("Red"), plain,
            Prototype<SlotTest::TestBlock>("Block"), Palette("Palette", 6), Prototype<ChipCountLimiter>("CountLimiter"),
            Prototype<ChipLimiter>("Limiter"), Prototype<RanbomChipGenerator>("Mystery")});
        Slot::ResetBaseKinds();
        auto preset = std::make_shared<PresetColorSettings>();
        preset->colorIDs = {1, 2, 3, 4, 5};
        preset->colorPalette = LevelContent::GetItem<ItemColorPalette>("Palette");
        preset->Initialize();
        settings = preset;
        field->fieldContext->SetArgument<LevelColorSettings>(settings);
        controller = std::make_shared<ChipGeneratorController>();
        field->AddContent(controller);
    }
    void TearDown() override {
        controller.reset();
        settings.reset();
        FallingFixture::TearDown();
    }

    /// A record of the catalogue prototype, with its variables made.
    static std::shared_ptr<ContentInfo> Record(const std::string& id) {
        auto record = std::make_shared<ContentInfo>(LevelContent::GetItem<LevelContent>(id));
        record->Variables();
        return record;
    }
    /// A record of a plain chip of a known level colour.
    static std::shared_ptr<ContentInfo> Colored(const std::string& id, std::int32_t levelColor) {
        auto record = Record(id);
        record->GetVariable<ColoredVariable>()->info = ItemColorInfo::ByID(levelColor);
        return record;
    }

    /// A clone of the catalogue's generator configured by the record, entered and put on the slot.
    template <class G>
    std::shared_ptr<G> Place(const std::shared_ptr<Slot>& slot, const std::shared_ptr<ContentInfo>& record) {
        auto generator =
            std::dynamic_pointer_cast<G>(Korvane::Serialization::ISerializableExtensions::Clone(record->Reference));
        generator->ApplyDesign(*record);
        generator->position(slot->position());
        field->AddContent(generator);
        slot->AddContent(generator);
        return generator;
    }
    std::shared_ptr<DefaultChipGenerator> PlaceDefault(const std::shared_ptr<Slot>& slot) {
        return Place<DefaultChipGenerator>(slot, Record("Default"));
    }

    /// A clone of the catalogue's extension configured by the record and entered into the field.
    template <class E> std::shared_ptr<E> Extension(const std::shared_ptr<ContentInfo>& record) {
        auto extension =
            std::dynamic_pointer_cast<E>(Korvane::Serialization::ISerializableExtensions::Clone(record->Reference));
        extension->ApplyDesign(*record);
        field->AddContent(extension);
        return extension;
    }

    /// One generation step, and every new chip starts to fall.
    bool GenerateStep() {
        const bool made = controller->Generate();
        for (const auto& chip : Chips())
            if (chip->IsNewGen) chip->StartSimulation();
        return made;
    }

    /// Generates and steps frames until nothing more is made and every chip rests; the frames
    /// taken, or -1 after the limit.
    int FillUntilRest(int limit = 3000, float seconds = 1.0f / 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            const bool made = GenerateStep();
            Frame(seconds);
            if (!made && AllRest()) return frame;
        }
        return -1;
    }

    /// The content IDs the generator gives for its next records.
    static std::vector<std::string> Next(ChipGenerator& generator, int count) {
        std::vector<std::string> ids;
        for (int index = 0; index < count; ++index) {
            const auto record = generator.GetNext();
            ids.push_back(record ? record->ID().value_or("?") : "none");
        }
        return ids;
    }

    std::shared_ptr<LevelColorSettings> settings;
    std::shared_ptr<ChipGeneratorController> controller;
};

} // namespace GeneratorTest
