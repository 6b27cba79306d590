/*
 * Connects repaint components to the engine parts they colour: WriteColor puts a colour into the
 * part, GetColor reads one back, and both go through a lookup that runs once per component. The
 * lookup result is held weakly, so a repaint does not keep its part alive. With no part, writing
 * does nothing and reading gives the clear colour. The trail kind overrides SetColor as well,
 * since it transforms two colours per repaint, and the last kind searches for an interface instead
 * of a concrete engine class.
 */
#include "framework/ui/colors/RepaintColorKinds.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/trails/TrailRenderer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Korvane::Colors {
namespace {

// A kind keeps its engine part once found; a part destroyed later reads as missing.
template <class P> std::shared_ptr<P> Find(const Engine::Component& self, std::weak_ptr<P>& part, bool& looked) {
    // The search counts as done even when it finds nothing, so a part added to the object after
    // the first use is not picked up.
    if (!looked) {
        if (const auto object = self.gameObject()) part = object->GetComponent<P>();
        looked = true;
    }
    return part.lock();
}

} // namespace

std::shared_ptr<Engine::SpriteRenderer> SpriteColorRepaint::Part() { return Find(*this, part, looked); }

void SpriteColorRepaint::WriteColor(Engine::Color colour) {
    if (const auto sprite = Part()) sprite->SetColor(colour);
}

Engine::Color SpriteColorRepaint::GetColor() {
    const auto sprite = Part();
    return sprite ? sprite->color() : Engine::Color::clear();
}

std::shared_ptr<Engine::UI::Graphic> GraphicUIColorRepaint::Part() { return Find(*this, part, looked); }

void GraphicUIColorRepaint::WriteColor(Engine::Color colour) {
    if (const auto graphic = Part()) graphic->SetColor(colour);
}

Engine::Color GraphicUIColorRepaint::GetColor() {
    const auto graphic = Part();
    return graphic ? graphic->color() : Engine::Color::clear();
}

std::shared_ptr<Engine::ParticleSystem> ParticlesColorRepaint::Part() { return Find(*this, part, looked); }

void ParticlesColorRepaint::WriteColor(Engine::Color colour) {
    if (const auto system = Part()) system->startColor = colour;
}

Engine::Color ParticlesColorRepaint::GetColor() {
    const auto system = Part();
    return system ? system->startColor : Engine::Color::clear();
}

std::shared_ptr<Engine::TrailRenderer> TrailColorRepaint::Part() { return Find(*this, part, looked); }

void TrailColorRepaint::SetColor(Engine::Color colour) {
    const auto trail = Part();
    if (!trail) return;
    // Without remembering, these current ends are the input, so a second repaint builds on the
    // result of the first. With remembering, a trail that began red to blue is transformed from
    // red and blue on each call, whatever the previous call wrote.
    Engine::Color start = trail->startColor, end = trail->endColor;
    if (rememberOriginalColor()) {
        // Blending starts from the ends the trail had before its first repaint, like the other kinds.
        if (!bRemembered) {
            startColor = start;
            endColor = end;
            bRemembered = true;
        }
        start = startColor;
        end = endColor;
    }
    trail->startColor = TransformColor(type, start, colour);
    trail->endColor = TransformColor(type, end, colour);
}

void TrailColorRepaint::WriteColor(Engine::Color colour) {
    if (const auto trail = Part()) trail->startColor = trail->endColor = colour;
}

Engine::Color TrailColorRepaint::GetColor() { return Engine::Color::clear(); }

std::shared_ptr<IRepaintTargetBase> RepaintTargetRepaint::target() {
    if (!looked) {
        looked = true;
        // The first component that implements the interface wins, in the order GetAllComponents
        // gives them; further targets on the same object are ignored.
        if (const auto object = gameObject())
            for (const auto& component : object->GetAllComponents())
                if (auto marked = std::dynamic_pointer_cast<IRepaintTargetBase>(component)) {
                    found = marked;
                    break;
                }
    }
    return found.lock();
}

void RepaintTargetRepaint::WriteColor(Engine::Color colour) {
    const auto marked = target();
    // Full precision is tried first, so a target offering both interfaces gets the unrounded
    // colour. A missing target fails both casts and nothing is written.
    if (const auto full = std::dynamic_pointer_cast<IRepaintTarget>(marked))
        full->Color(colour);
    else if (const auto bytes = std::dynamic_pointer_cast<IRepaint32Target>(marked))
        bytes->Color(Engine::Color32::From(colour));
}

Engine::Color RepaintTargetRepaint::GetColor() {
    const auto marked = target();
    // Same order as in WriteColor, so the colour is read through the interface it was written to.
    if (const auto full = std::dynamic_pointer_cast<IRepaintTarget>(marked)) return full->Color();
    if (const auto bytes = std::dynamic_pointer_cast<IRepaint32Target>(marked)) return bytes->Color();
    return Engine::Color::clear();
}

} // namespace Korvane::Colors
