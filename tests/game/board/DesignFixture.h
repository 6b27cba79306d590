#pragma once

#include "tests/game/board/SlotFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/board/design/SlotBlockType.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/design/SlotLayerBase.h"
#include "game/board/levels/Level.h"
#include "game/board/records/ContentInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace DesignTest {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

/// A chip whose colour a content record sets.
class ColorChip : public SlotTest::TestChip {
public:
    std::vector<std::type_index> GetVariblesTypes() const override {
        auto types = TestChip::GetVariblesTypes();
        types.emplace_back(typeid(ColoredVariable));
        return types;
    }
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override {
        if (const auto* colored = dynamic_cast<const ColoredVariable*>(&variable))
            colorInfo = colored->info;
        else
            TestChip::SetupVariable(variable);
    }
    ItemColorInfo colorInfo = ItemColorInfo::None;
};

/// A block with a colour variable that is not coloured itself (a crate with a colour filter).
class FilterBlock final : public SlotTest::TestBlock {
public:
    std::vector<std::type_index> GetVariblesTypes() const override { return {typeid(ColoredVariable)}; }
};

inline void RegisterDesignTestTypes() {
    SlotTest::RegisterSlotTestTypes();
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ColorChip, SlotTest::TestChip, IColored>("Test.ColorChip");
    registry.Register<FilterBlock, SlotTest::TestBlock>("Test.FilterBlock");
}

/// A catalogue of a coloured chip, a block, a jelly, a generator and a level extension, and helpers
/// that write design texts.
class DesignFixture : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        RegisterDesignTestTypes();
        Slot::ResetBaseKinds();
        WriteCatalogue(Prototypes());
    }
    void TearDown() override {
        Slot::ResetBaseKinds();
        BoardFixture::TearDown();
    }

    template <class T> static std::shared_ptr<T> Prototype(std::string id) {
        auto prototype = std::make_shared<T>();
        prototype->ID(std::move(id));
        return prototype;
    }
    /// The catalogue every design test starts from.
    static std::vector<std::shared_ptr<LevelContent>> Prototypes() {
        return {Prototype<ColorChip>("Chip"),
                Prototype<SlotTest::TestBlock>("Block"),
                Prototype<FilterBlock>("Crate"),
                Prototype<SlotTest::TestJelly>("Jelly"),
                Prototype<SlotTest::TestGenerator>("Generator"),
                Prototype<BoardTest::TestLimiter>("Limit"),
                Palette("Palette", 6, true)};
    }

    /// The text of a content record of the prototype with the inner entries after its ID.
    static std::string Record(const std::string& id, const std::string& more = "") {
        return "{\"type\":\"KMatchThree.Core.ContentInfo\",\"ID\":\"" + id + "\"" + (more.empty() ? "" : "," + more) +
               "}";
    }
    /// A known colour entry of a record.
    static std::string Color(int id) {
        return "\"info\":{\"type\":\"KMatchThree.Core.ItemColorInfo\",\"t\":\"1\",\"ID\":\"" + std::to_string(id) +
               "\"}";
    }
    /// A colour still to be drawn.
    static std::string RandomColor() { return "\"info\":{\"type\":\"KMatchThree.Core.ItemColorInfo\",\"t\":\"0\"}"; }
    /// The text of a slot record at the coordinate with the record texts.
    static std::string Slot(int x, int y, const std::vector<std::string>& records = {}) {
        std::string text = "{\"type\":\"KMatchThree.Core.SlotInfo\",\"coordinate\":\"" + std::to_string(x) + "x" +
                           std::to_string(y) + "\",\"content\":{";
        for (std::size_t index = 0; index < records.size(); ++index) text += (index ? "," : "") + records[index];
        return text + "}}";
    }
    /// Reads an object of the text.
    template <class T> static std::shared_ptr<T> Read(const std::string& text) {
        return Korvane::Serialization::Serializator::FromTextData<T>(text);
    }
    /// The IDs of the records, in order.
    static std::vector<std::string> IDs(const std::vector<std::shared_ptr<ContentInfo>>& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record->ID().value_or("?"));
        return ids;
    }
};

} // namespace DesignTest
