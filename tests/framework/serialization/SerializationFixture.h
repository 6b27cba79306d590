#pragma once

#include "framework/core/diagnostics/Log.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/packers/SerializablePacker.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/SerializeShort.h"
#include "framework/serialization/text/Writer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

enum class ColorKind { None = -1, KnownRandom = 0, Known = 1, Universal = 2 };

/// The colour of a piece: a serializable value type.
struct ItemColorInfo : Korvane::Serialization::ISerializable {
    ColorKind t = ColorKind::None;
    int ID = 0;
    void Serialize(Korvane::Serialization::Writer& writer) const override {
        writer.Write("t", t);
        writer.Write("ID", ID);
    }
    void Deserialize(const Korvane::Serialization::Reader& reader) override {
        reader.Read("t", t);
        reader.Read("ID", ID);
    }
};

struct ColoredVariable : Korvane::Serialization::ISerializable {
    ItemColorInfo info;
    void Serialize(Korvane::Serialization::Writer& writer) const override { writer.Write("info", info); }
    void Deserialize(const Korvane::Serialization::Reader& reader) override { reader.Read("info", info); }
};

} // namespace KMatchThree::Core

namespace SerializationTest {

using namespace Korvane::Serialization;

/// Collects the framework log's messages.
class LogRecorder final : public Korvane::KDebug::ILogger {
public:
    void OnLogMessage(const Korvane::KDebug::IMessage& message) override {
        const bool exception = dynamic_cast<const Korvane::KDebug::ExceptionMessage*>(&message) != nullptr;
        messages.push_back((exception ? "exception: " : "") + message.head());
    }
    std::vector<std::string> messages;
};

inline int constructed = 0;

struct Piece : ISerializable {
    Piece() { ++constructed; }
    std::string name = "piece";
    int weight = 1;
    void Serialize(Writer& writer) const override {
        writer.Write("name", name);
        writer.Write("weight", weight);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("name", name);
        reader.Read("weight", weight);
    }
};

enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Chip : Piece {
    Colour colour = Colour::Red;
    float scale = 1;
    std::string secret = "kept"; // not written: a copy gets the constructor's value
    void Serialize(Writer& writer) const override {
        Piece::Serialize(writer);
        writer.Write("colour", colour);
        writer.Write("scale", scale);
    }
    void Deserialize(const Reader& reader) override {
        Piece::Deserialize(reader);
        reader.Read("colour", colour);
        reader.Read("scale", scale);
    }
};

struct Unrelated : ISerializable {
    Unrelated() { ++constructed; }
    void Serialize(Writer&) const override {}
    void Deserialize(const Reader&) override {}
};

/// A serializable object that is also a list: written as an object.
struct PieceList : std::vector<int>, ISerializable {
    void Serialize(Writer& writer) const override { writer.Write("count", static_cast<int>(size())); }
    void Deserialize(const Reader&) override {}
};

struct GeneratorCase : Piece {};
struct OtherCase : Piece {};
struct ProgressLevel : Piece {};
template <class T> struct Box : Piece {};
template <class A, class B> struct Pair : Piece {};

/// Registers the serialization library and the test classes once per process.
inline void RegisterTestTypes() {
    // Other tests of this program clear the registry, so the types are registered again whenever
    // they are missing, not once per process, and the reader's table of class names is rebuilt.
    if (Korvane::TypeRegistry::Instance().Find("Test.Piece") == nullptr) {
        Korvane::Serialization::SerializablePacker::ResetNameTable();
        Korvane::RegisterSerializationTypes();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<KMatchThree::Core::ItemColorInfo, ISerializable>("KMatchThree.Core.ItemColorInfo");
        types.Register<KMatchThree::Core::ColoredVariable, ISerializable>("KMatchThree.Core.ColoredVariable");
        types.Register<Piece, ISerializable>("Test.Piece");
        types.Register<Chip, Piece>("Test.Chip");
        types.Register<Unrelated, ISerializable>("Test.Unrelated");
        types.Register<PieceList, ISerializable>("Test.PieceList");
        types.Register<GeneratorCase, Piece>("Test.Generator+Case");
        types.Register<OtherCase, Piece>("Test.Other+Case");
        types.Register<ProgressLevel, Piece>("Test.Progress+Level");
        types.Register<Box<Chip>, Piece>("Test.Box<Test.Chip>");
        types.Register<Pair<Piece, Box<Chip>>, Piece>("Test.Pair<Test.Piece,Test.Box<Test.Chip>>");
        // Both case classes claim one alias; the one registered later wins it, whatever the order of the marks.
        SerializeShort::Mark<OtherCase>();
        SerializeShort::Mark<GeneratorCase>();
        SerializeAs::Mark<ProgressLevel>("LevelProgress");
        SerializeShort::Mark<Chip>();
    }
}

/// Registers the types and records the framework log while a test runs.
class SerializationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Korvane::KDebug::Log::Reset();
        Korvane::KDebug::Log::AddLogger(log);
        constructed = 0;
    }
    void TearDown() override { Korvane::KDebug::Log::Reset(); }

    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
};

/// A compact dump of an entry tree: key=value, blocks in brackets, "~" for none.
inline std::string Dump(const Entry& entry) {
    std::string text = (entry.key ? *entry.key : "~") + "=" + (entry.value ? *entry.value : "~");
    if (entry.form == Entry::Form::Block || !entry.childs.empty()) {
        text += "[";
        for (std::size_t index = 0; index < entry.childs.size(); ++index)
            text += (index ? " " : "") + Dump(entry.childs[index]);
        text += "]";
    }
    return text;
}

} // namespace SerializationTest
