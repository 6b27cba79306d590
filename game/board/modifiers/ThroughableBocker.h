#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/pieces/SlotModifier.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

/// The shared picture that every see-through layer of one renderer name draws into.
class IThroughableRenderer {
public:
    virtual ~IThroughableRenderer() = default;
    /// Redraws the picture over exactly these slot coordinates.
    virtual void Rebuild(const std::vector<Korvane::Utilities::int2>& coordinates) = 0;
};

/// The see-through renderers of one field by name, kept as a typed argument of the field's context.
class ThroughableRenderers {
public:
    /// The renderers made so far, in the order they were made.
    std::vector<std::pair<std::string, std::shared_ptr<IThroughableRenderer>>> renderers;
    /// The renderer of that name; none when there is none yet.
    std::shared_ptr<IThroughableRenderer> Find(const std::string& name) const;
};

/// A see-through top layer: the slot under it stays visible, but the player cannot act on it and
/// it takes every hit alone.
class ThroughableBocker : public SlotModifier,
                          public ILayered,
                          public INearHitDestroyable,
                          public IHitAlone,
                          public IThroughableTopLayered {
public:
    /// Makes the renderer asset of a name on a field, or none; the board rendering installs it.
    using RendererMaker =
        std::function<std::shared_ptr<IThroughableRenderer>(const std::shared_ptr<Field>&, const std::string&)>;

    /// The name of the shared renderer asset it draws into; empty draws nothing shared.
    std::string slotRenderer;

    /// One layer worth one point.
    ThroughableBocker();
    /// Installs how renderers are made (an empty maker makes none).
    static void SetRendererMaker(RendererMaker maker);

    /// Draws the see-through layers of the run into the shared renderer.
    void OnChangeSlot() override;
    /// Redraws the shared renderer, when there is one, from the layers still standing.
    void Rebuild();
    /// Plays "LayerDown" while layers remain.
    void OnChangeLayer(std::int32_t layers) override;
    /// Frees the slot, redraws the renderer without itself, then plays "Destroying".
    Korvane::Enumerator Destroying() override;

    /// The modifier's keys, then "slotRenderer".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

private:
    std::shared_ptr<IThroughableRenderer> Renderer(bool make);
};

} // namespace KMatchThree::Core
