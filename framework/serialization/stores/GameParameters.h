#pragma once

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/stores/PropertyStorage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

/// The game's parameters: named parameter modules, one of each registered module class at least.
class GameParameters : public Serialization::IPropertyStorage {
public:
    /// One set of parameters.
    class Module : public Serialization::ISerializable {
    public:
        /// The module's name ("General").
        virtual std::string GetName() const = 0;
    };

    /// Collects the module classes (every registered, creatable GameParameters::Module, in registration order).
    GameParameters();

    /// The record, read on first use and kept for the run; defaults when it cannot be read.
    static const std::shared_ptr<GameParameters>& Instance();
    /// The first module of Instance that is an M, or none.
    template <class M> static std::shared_ptr<M> GetModule();
    /// The modules in list order; one default module of each class when the list was never filled.
    const std::vector<std::shared_ptr<Module>>& GetModules() const;

    /// "GameParameters.ks".
    std::string FileName() const override { return "GameParameters.ks"; }
    /// The read-only content folder.
    Serialization::TextCatalog Catalog() const override { return Serialization::TextCatalog::StreamingAssets; }
    /// True.
    bool Encrypted() const override { return true; }
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
    /// Forgets the loaded instance (a fresh process, for tests).
    static void Reset();

private:
    std::shared_ptr<Module> NewModule(const TypeInfo& type) const;

    mutable std::optional<std::vector<std::shared_ptr<Module>>> modules;
    std::vector<const TypeInfo*> moduleTypes;
};

/// The framework's general parameters.
class GameParametersGeneral : public GameParameters::Module {
public:
    std::string privacyPolicyURL;
    float maxDeltaTime = 1.0f / 30.0f;

    /// "General".
    std::string GetName() const override { return "General"; }
    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

template <class M> std::shared_ptr<M> GameParameters::GetModule() {
    const auto& instance = Instance();
    if (!instance) return nullptr;
    for (const auto& module : instance->GetModules())
        if (auto typed = std::dynamic_pointer_cast<M>(module)) return typed;
    return nullptr;
}

} // namespace Korvane
