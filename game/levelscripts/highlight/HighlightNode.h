#pragma once

#include "game/levelscripts/graph/ActionNode.h"

#include <string>

/// Takes the player's board control away and points at the goals, one in-level booster or a layer of
/// slots (dimming the rest), or, as a hiding node, undoes all of it and gives control back.
class HighlightNode : public KMatchThree::Core::ActionNode {
public:
    /// "Goal", "Layer" or the ID of a field booster ("highlightID").
    std::string highlightID;
    /// Shows (true) or removes (false) the highlight ("IsShow").
    bool IsShow = true;
    /// The design's layer for "Layer" ("layerID").
    std::string layerID;
    /// A layer highlight also shows the tutorial backdrop ("withDimmedBg").
    bool withDimmedBg = true;

    /// Shows or removes the highlight and passes the field on at once; ends without pushing when the
    /// push brought no live field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "highlightID", "IsShow", "layerID", "withDimmedBg" after the node's keys.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

/// Makes one in-level booster free and unlimited for the rest of the run.
class BoosterUnlockNode : public KMatchThree::Core::ActionNode {
public:
    /// The booster ("boosterID").
    std::string boosterID;

    /// Lists the booster as unlimited and passes the field on at once.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "boosterID" after the node's keys.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads it back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
};

namespace KMatchThree::Core {

/// Waits until the player clicks a booster, picks its target or lands its hit; a tapping hand points
/// at the target slot while a target is awaited.
class WaitUseBoosterNode : public ActionNode {
public:
    /// What ends the wait.
    enum class WaitBooster : std::int32_t { ClickBooster = 0, SelectedTarget = 1, Hit = 2 };
    /// The wait's kind ("waitKind").
    WaitBooster waitKind = WaitBooster::ClickBooster;
    /// The hand's template.
    static constexpr const char* handTemplate = "GuideHand";

    /// Waits (unless the tutorial was skipped) and passes the field on.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "waitKind" after the node's keys.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads it back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The wait itself, checked once a frame; a skip ends it.
    Korvane::Enumerator Wait(WaitBooster kind, std::shared_ptr<Field> field);
};

} // namespace KMatchThree::Core
