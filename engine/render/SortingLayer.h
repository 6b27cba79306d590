#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The sorting layers: renderers draw layer by layer in the layers' order, then by their order in
/// the layer. "Default" (id 0) always exists; layers added later draw above it.
class SortingLayer {
public:
    /// One layer.
    struct Layer {
        int id;
        std::string name;
        int value;
    };

    /// Adds a layer above the existing ones and returns its id; an existing name returns its id.
    static int Add(const std::string& name);
    /// The id of a layer name, or 0 (Default) for an unknown name.
    static int NameToID(const std::string& name);
    /// The name of a layer id, or the empty text for an unknown id.
    static std::string IDToName(int id);
    /// The drawing position of a layer id (0 for Default and unknown ids).
    static int GetLayerValueFromID(int id);
    /// Every layer, in drawing order.
    static std::vector<Layer> layers();
    /// Back to the Default layer alone (for tests).
    static void Reset();
};

} // namespace Engine
