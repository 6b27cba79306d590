#include "framework/serialization/stores/GameParameters.h"

#include "engine/platform/Debug.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>

namespace Korvane {
namespace {

std::shared_ptr<GameParameters>& Loaded() {
    static std::shared_ptr<GameParameters> instance;
    return instance;
}

} // namespace

GameParameters::GameParameters() {
    for (const TypeInfo* type : TypeRegistry::Instance().FindInheritors<Module>())
        if (type->IsInstanceReady()) moduleTypes.push_back(type);
}

const std::shared_ptr<GameParameters>& GameParameters::Instance() {
    auto& instance = Loaded();
    if (!instance) {
        instance = Serialization::PropertyStorage::Load<GameParameters>();
        // A record that failed to read is logged by the store; the game still gets every default module.
        if (!instance) instance = std::make_shared<GameParameters>();
    }
    return instance;
}

void GameParameters::Reset() { Loaded().reset(); }

const std::vector<std::shared_ptr<GameParameters::Module>>& GameParameters::GetModules() const {
    if (!modules) {
        modules.emplace();
        for (const TypeInfo* type : moduleTypes)
            if (auto module = NewModule(*type)) modules->push_back(std::move(module));
    }
    return *modules;
}

void GameParameters::Serialize(Serialization::Writer& writer) const { writer.Write("modules", GetModules()); }

void GameParameters::Deserialize(const Serialization::Reader& reader) {
    modules.emplace();
    for (const auto& module : reader.ReadCollection<std::shared_ptr<Module>>("modules"))
        if (module) modules->push_back(module);
    TypeRegistry& types = TypeRegistry::Instance();
    for (const TypeInfo* type : moduleTypes) {
        const bool present = std::any_of(modules->begin(), modules->end(), [&](const std::shared_ptr<Module>& module) {
            const Module& present = *module;
            const TypeInfo* moduleType = types.Find(std::type_index(typeid(present)));
            return moduleType && types.IsAssignable(*moduleType, type->type);
        });
        if (!present)
            if (auto module = NewModule(*type)) modules->push_back(std::move(module));
    }
}

std::shared_ptr<GameParameters::Module> GameParameters::NewModule(const TypeInfo& type) const {
    try {
        return TypeRegistry::Instance().Create<Module>(type);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return nullptr;
    }
}

void GameParametersGeneral::Serialize(Serialization::Writer& writer) const {
    writer.Write("privacyPolicy", privacyPolicyURL);
    writer.Write("maxDeltaTime", maxDeltaTime);
}

void GameParametersGeneral::Deserialize(const Serialization::Reader& reader) {
    reader.Read("privacyPolicy", privacyPolicyURL);
    reader.Read("maxDeltaTime", maxDeltaTime);
}

} // namespace Korvane
