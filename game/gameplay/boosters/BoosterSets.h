#pragma once

#include "game/board/content/LevelExtension.h"
#include "game/board/records/ContentInfoVariable.h"

#include <string>
#include <typeindex>
#include <vector>

namespace KMatchThree::Core {

class FieldBooster;
class LevelBooster;

/// A content-record variable that names boosters: "set".
class BoosterSetVariable final : public ContentInfoVariable {
public:
    /// The booster IDs.
    std::vector<std::string> IDs;
    /// Writes "set".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads "set", replacing the list.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// Which in-level boosters a field design offers.
class FieldBoosterSetBase : public LevelExtension {
public:
    /// Whether the design offers the booster.
    virtual bool Filter(const FieldBooster& booster) const = 0;
};

/// Offers the in-level boosters it names.
class FieldBoosterSet : public FieldBoosterSetBase {
public:
    /// The IDs offered.
    std::vector<std::string> boosterIDs;
    /// The base's variables and BoosterSetVariable.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// A BoosterSetVariable gives the IDs; other variables change nothing.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// True when the booster's ID is named.
    bool Filter(const FieldBooster& booster) const override;
};

/// Offers every in-level booster.
class FieldBoosterSetAll : public FieldBoosterSetBase {
public:
    /// Always true.
    bool Filter(const FieldBooster&) const override { return true; }
};

/// Which pre-level boosters a level script offers.
class LevelBoosterSetBase : public LevelScriptExtension {
public:
    /// Whether the script offers the booster.
    virtual bool Filter(const LevelBooster& booster) const = 0;
};

/// Offers the pre-level boosters it names.
class LevelBoosterSet : public LevelBoosterSetBase {
public:
    /// The IDs offered.
    std::vector<std::string> boosterIDs;
    /// The base's variables and BoosterSetVariable.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// A BoosterSetVariable gives the IDs; other variables change nothing.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;
    /// True when the booster's ID is named.
    bool Filter(const LevelBooster& booster) const override;
};

/// Offers every pre-level booster.
class LevelBoosterSetAll : public LevelBoosterSetBase {
public:
    /// Always true.
    bool Filter(const LevelBooster&) const override { return true; }
};

} // namespace KMatchThree::Core
