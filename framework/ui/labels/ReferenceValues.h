#pragma once

#include "framework/core/extensions/TextFormat.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Korvane::UI {

/// Named global values (the number of lives, the player's coins, ...), each computed on demand by its
/// provider, for labels that show them through "{@Name}" placeholders. Providers are declared by
/// registration (the value methods and loaders below, collected at launch) or added by code.
/// Main thread only.
class ReferenceValues {
public:
    /// One value as computed at the moment of the call.
    struct Data {
        /// The value's type; none without a provider.
        std::optional<std::type_index> type;
        /// The value's name.
        std::string name;
        /// The value; empty when its provider threw.
        std::any value;
        /// The value as text (invariant culture); empty when there is none.
        std::string text;
    };
    /// Computes one value.
    using Provider = std::function<Data()>;

    /// Launch step (order -1000): rebuilds the providers from the registered value methods (ordered by
    /// name) and loaders; does nothing off the main thread.
    static void Initialize();
    /// Registers or replaces the provider of a name; ignored for an empty name or no provider.
    template <class T> static void Add(const std::string& name, std::function<T()> provider) {
        if (name.empty() || !provider) return;
        AddProvider(name, Wrap<T>(name, std::move(provider)));
    }
    /// The current value of the name; the integer 0 when no provider has it.
    static std::any Get(const std::string& name);
    /// The current value of the name as text; "0" when no provider has it.
    static std::string GetText(const std::string& name);
    /// The type of the name's value; none when no provider has it.
    static std::optional<std::type_index> GetType(const std::string& name);
    /// The current records of every registered name, initialising first when needed.
    static std::vector<Data> Keys();
    /// The names known after the last initialisation.
    static const std::vector<std::string>& keys();
    /// True after the first initialisation.
    static bool isInitialized();

    /// Declares a value method: a function without arguments whose result is the value of that name.
    template <class T> static void RegisterValue(const std::string& name, std::function<T()> method) {
        if (!method) return;
        RegisterValueProvider(name, Wrap<T>(name, std::move(method)));
    }
    /// Declares a loader: a function run at each initialisation that adds values from code.
    static void RegisterLoader(std::function<void()> loader);
    /// Forgets providers, declarations and the initialisation (a fresh process, for tests).
    static void Reset();

private:
    template <class T> static Provider Wrap(std::string name, std::function<T()> provider) {
        return [name = std::move(name), provider = std::move(provider)] {
            Data data;
            data.type = std::type_index(typeid(T));
            data.name = name;
            try {
                T value = provider();
                data.text = Extensions::TextFormat::ToText(Extensions::FormatArgument(value));
                data.value = std::move(value);
            } catch (const std::exception&) {
                data.value.reset();
                data.text.clear();
            }
            return data;
        };
    }
    static void AddProvider(const std::string& name, Provider provider);
    static void RegisterValueProvider(const std::string& name, Provider provider);
};

} // namespace Korvane::UI
