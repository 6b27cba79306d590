#pragma once

#include "framework/core/behaviours/BaseBehaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine

namespace Korvane::Shapes {
class MeshAsset;
} // namespace Korvane::Shapes

namespace KMatchThree::Core {

class SetSpriteRepaint;

/// A part of a piece body that stands for one layer (hit point) of the piece and changes the body
/// as the piece's layer count passes it.
class LayerTrigger : public Korvane::BaseBehaviour {
public:
    LayerTrigger() : BaseBehaviour(false) {}

    /// The layer this trigger stands for.
    std::int32_t layer = 1;

    /// Tells every layer trigger on the object and below it, inactive ones included, the count.
    static void Trigger(const std::shared_ptr<Engine::GameObject>& object, std::int32_t count);
    /// Below, at or above the piece's count of layers left.
    void SetLayer(std::int32_t count);

    /// Reads "layer".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// The piece has more layers than this trigger's.
    virtual void OnLayerBelow() = 0;
    /// The piece has exactly this trigger's layer.
    virtual void OnLayer() = 0;
    /// The piece has fewer layers than this trigger's.
    virtual void OnLayerAbove() = 0;
};

/// Shows or hides its object by where the piece's layer count stands; by default the object shows
/// while the piece still has the trigger's layer.
class SetActiveLayerTrigger : public LayerTrigger {
public:
    bool less = true;
    bool equal = true;
    bool greater = false;
    /// Reads "layer", "less", "equal" and "greater".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnLayerBelow() override;
    void OnLayer() override;
    void OnLayerAbove() override;
};

/// Shows its sprite on the object's sprite renderer when the piece has exactly its layer.
class SpriteLayerTrigger : public LayerTrigger {
public:
    std::shared_ptr<Engine::Sprite> sprite;
    /// Reads "layer" and "sprite" (a sprite name, "sheet/sprite" or a texture).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnLayerBelow() override {}
    void OnLayer() override;
    void OnLayerAbove() override {}
};

/// A sprite layer trigger whose sprite follows the piece's colour through a sprite-repaint list.
class SpriteColoredLayerTrigger : public LayerTrigger {
public:
    /// Where the sprite for a colour is looked up.
    std::shared_ptr<SetSpriteRepaint> spriteRepaint;
    std::shared_ptr<Engine::Sprite> sprite;
    std::int32_t ColorID = 0;

    /// Sets the colour of every coloured layer trigger on the object and below it, inactive ones included.
    static void Repaint(const std::shared_ptr<Engine::GameObject>& object, std::int32_t colorID);
    /// Takes the colour's sprite; it shows at the next OnLayer.
    void SetColor(std::int32_t colorID);
    /// Reads "layer", "ColorID" and "spriteRepaint" (a path from this object; "" is the object itself).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnLayerBelow() override {}
    void OnLayer() override;
    void OnLayerAbove() override {}

private:
    std::optional<std::string> repaintPath;
};

/// Gives the object's mesh shape another mesh asset when the piece has exactly its layer.
class ReshapeLayerTrigger : public LayerTrigger {
public:
    std::shared_ptr<Korvane::Shapes::MeshAsset> meshAsset;

protected:
    void OnLayerBelow() override {}
    void OnLayer() override;
    void OnLayerAbove() override {}
};

} // namespace KMatchThree::Core
