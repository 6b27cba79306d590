#pragma once

#include <string>
#include <vector>

namespace Korvane::Utilities {

/// A compile-time feature symbol of the framework; it acts when the project is built, not at run time.
class ScriptingDefineSymbolBase {
public:
    virtual ~ScriptingDefineSymbolBase() = default;
    /// Whether the symbol is switched on.
    virtual bool GetState() const = 0;
    /// Switches the symbol on or off.
    virtual void SetState(bool state) = 0;
    /// The symbol's text ("PHYSICS_2D").
    virtual std::string GetSybmol() const = 0;
};

/// A symbol switched by hand.
class ScriptingDefineSymbol : public ScriptingDefineSymbolBase {
public:
    bool GetState() const override { return enable; }
    void SetState(bool state) override { enable = state; }

    bool enable = false;
};

/// A symbol that build tools switch when its requirements are present.
class ScriptingDefineSymbolAuto : public ScriptingDefineSymbolBase {
public:
    /// The platforms a symbol may support.
    enum class Platform {
        Unknown = 0,
        Windows = 1,
        OSX = 2,
        Linux = 3,
        Android = 4,
        iOS = 5,
        tvOS = 6,
        PS4 = 7,
        XboxOne = 8,
        Switch = 9,
        Stadia = 10,
        CloudRendering = 11,
        Lumin = 12,
        Web = 13,
    };

    bool GetState() const override { return enable; }
    void SetState(bool state) override { enable = state; }
    /// Packages the symbol needs; none by default.
    virtual std::vector<std::string> GetRequiredPackageIDs() const { return {}; }
    /// Namespaces the symbol needs; none by default.
    virtual std::vector<std::string> GetRequiredNamespaces() const { return {}; }
    /// Platforms the symbol supports; none by default.
    virtual std::vector<Platform> GetSupportedPlatforms() const { return {}; }
    /// Unknown in the running application: only build tools know the target platform.
    static Platform GetCurrentPlatform() { return Platform::Unknown; }
    /// False in the running application: symbols are decided when the project is built.
    bool IsEnabled() const { return false; }

    bool enable = false;
};

} // namespace Korvane::Utilities

namespace Korvane::Jobs {

/// The engine's 2D physics module.
class Physics2DSymbol final : public Utilities::ScriptingDefineSymbolAuto {
public:
    std::string GetSybmol() const override { return "PHYSICS_2D"; }
};

/// The engine's 3D physics module.
class Physics3DSymbol final : public Utilities::ScriptingDefineSymbolAuto {
public:
    std::string GetSybmol() const override { return "PHYSICS_3D"; }
};

} // namespace Korvane::Jobs

namespace Korvane {

/// The FMOD audio package.
class FMODSymbol final : public Utilities::ScriptingDefineSymbolAuto {
public:
    std::string GetSybmol() const override { return "FMOD"; }
    std::vector<std::string> GetRequiredPackageIDs() const override { return {"com.firelight.fmod"}; }
};

/// The math-expression library.
class mXParserSymbol final : public Utilities::ScriptingDefineSymbolAuto {
public:
    std::string GetSybmol() const override { return "MXPARSER"; }
    std::vector<std::string> GetRequiredNamespaces() const override { return {"mXparser"}; }
};

} // namespace Korvane
