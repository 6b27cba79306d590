// Feeds arbitrary text to the reader, to object reading and to the canonical rewrite of kstool.
#include "framework/core/diagnostics/Log.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/SerializeShort.h"
#include "framework/serialization/text/Writer.h"
#include "tools/kstool/KsTool.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Serialization;

// Takes messages and does nothing with them, as faulty text is ordinary input here.
class DroppingLogger final : public Korvane::KDebug::ILogger {
public:
    void OnLogMessage(const Korvane::KDebug::IMessage&) override {}
};

// Has fields of many kinds, so one input can reach scalars, nested objects, lists and a
// dictionary. A new field needs the same key in Serialize and Deserialize: with different keys its
// value would be lost on the second reading, and the round trip below would abort.
struct Node : ISerializable {
    std::string name;
    int count = 0;
    float weight = 0;
    bool flag = false;
    std::uint8_t mask = 0;
    std::int64_t stamp = 0;
    // Node refers to itself here and in children, so the input decides how deep the objects nest.
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<float> values;
    std::map<std::string, std::string> tags;

    void Serialize(Writer& writer) const override {
        writer.Write("name", name);
        writer.Write("count", count);
        writer.Write("weight", weight);
        writer.Write("flag", flag);
        writer.Write("mask", mask);
        writer.Write("stamp", stamp);
        writer.Write("next", next);
        writer.Write("children", children);
        writer.Write("values", values);
        writer.Write("tags", tags);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("name", name);
        reader.Read("count", count);
        reader.Read("weight", weight);
        reader.Read("flag", flag);
        reader.Read("mask", mask);
        reader.Read("stamp", stamp);
        reader.Read("next", next);
        children = reader.ReadCollection<std::shared_ptr<Node>>("children").ToVector();
        values = reader.ReadCollection<float>("values").ToVector();
        // An empty key is written as a keyless entry, so it would not come back.
        for (const auto& [key, value] : reader.ReadDictionary<std::string>("tags"))
            if (key && !key->empty()) tags[*key] = value;
    }
};

// Adds no fields: it exists as a second type that can stand wherever a Node is expected.
struct Leaf : Node {};

bool Initialize() {
    Korvane::RegisterSerializationTypes();
    auto& types = Korvane::TypeRegistry::Instance();
    types.Register<Node, ISerializable>("Fuzz.Node");
    // The name holds angle brackets, dots and a plus sign, so type names with such characters are
    // covered too.
    types.Register<Leaf, Node>("Fuzz.Tree<Fuzz.Node>+Leaf");
    // Only Leaf is marked, so both the marked and the unmarked case occur.
    SerializeShort::Mark<Leaf>();
    Korvane::KDebug::Log::AddLogger(std::make_shared<DroppingLogger>());
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A function's static is set up once, so the types and the logger are registered on the first
    // input and kept for the later ones.
    static const bool initialized = Initialize();
    (void)initialized;
    // The bytes have no closing zero and may hold zeros inside, so the length is passed along.
    const std::string text(reinterpret_cast<const char*>(data), size);

    const Reader reader(text);
    // The strings are dropped: this step only checks that any entry read can be turned into text.
    for (const Entry& child : reader.data().childs) (void)child.ToString();

    try {
        // Text that gives no object skips the round trip but still reaches the canonical check
        // below.
        if (const auto node = Serializator::FromTextData<Node>(text)) {
            // What was read writes and reads back the same.
            const std::string written = Serializator::ToTextData(node);
            const auto again = Serializator::FromTextData<Node>(written);
            // Compares the two written texts, not the objects or the input. The input may hold
            // things a Node does not keep, and a weight that is not a number would never equal
            // itself, though its text does.
            if (!again || Serializator::ToTextData(again) != written) std::abort();
        }
    } catch (const InvalidCastError&) {
        // A text naming another serializable class: the caller is told.
    }

    // The canonical form is a fixed point: rewriting it changes nothing.
    const std::string canonical = Korvane::Tools::KsTool::Canonical(text);
    // Only the second rewrite must change nothing; the first may alter the input freely. The check
    // stands outside the try, so it also runs after an InvalidCastError.
    if (Korvane::Tools::KsTool::Canonical(canonical) != canonical) std::abort();
    return 0;
}
