#pragma once

#include "game/levelscripts/graph/ActionNode.h"

#include <memory>
#include <optional>
#include <string>

namespace KMatchThree::Core {

class Level;
class SlotLayerBase;
struct MatchThreeMove;

/// The guided swap: limits the player's swaps to a layer of the design, dims another layer, makes the
/// coming match flash and shows a hand sliding between the two slots, until the player swaps.
class MatchThreeSwapHelpNode : public ActionNode {
public:
    /// The hand's template; empty: no hand ("handName").
    std::string handName;
    /// The layer where the player may act ("layerID").
    std::string layerID;
    /// The layer to dim; empty: no dimming ("dimmedLayerID").
    std::string dimmedLayerID;

    /// The guided swap; ends without pushing when the push brought no live field.
    Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) override;
    /// Writes "handName", "layerID", "dimmedLayerID" after the node's keys.
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

    /// Dims the field's slots that the layer holds, with the run's one dimming body.
    void Dimmed(const std::shared_ptr<Field>& field, const std::shared_ptr<Level>& design,
                const std::shared_ptr<SlotLayerBase>& dimmedLayer);
    /// The design's first layer of that ID, or none.
    static std::shared_ptr<SlotLayerBase> FindLayer(const std::shared_ptr<Level>& design, const std::string& ID);
    /// The first move the swap play mode of the field finds now, or none (also for other play modes).
    static std::optional<MatchThreeMove> FirstMove(const std::shared_ptr<Field>& field);
};

} // namespace KMatchThree::Core
