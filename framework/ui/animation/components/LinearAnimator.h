#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/core/behaviours/BaseBehaviour.h"

#include <memory>

namespace Engine {
class IAnimatable;
}

namespace Korvane {

/// Procedural sine motion of rotation, scale, position and alpha around the values the object had
/// when it started, by its own accumulated time or by the clock's time plus an offset.
class LinearAnimator : public BaseBehaviour {
public:
    bool localTime = false;
    bool randomizeTime = false;
    bool unscaledTime = true;
    float _time = 0;
    float _timeOffset = 0;

    bool rotZ = false;
    float rotZampl = 0;
    float rotZfreq = 0;
    Engine::Quaternion rotOffset;
    float rotZphase = 0;
    float rotZvelocity = 0;
    float rotZoffset = 0;
    Engine::Vector3 rotAsix{0, 0, 1};

    bool sizeX = false;
    float sizeXampl = 0;
    float sizeXfreq = 0;
    float sizeXoffset = 1;
    bool sizeY = false;
    float sizeYampl = 0;
    float sizeYfreq = 0;
    float sizeYoffset = 1;

    bool posX = false;
    float posXampl = 0;
    float posXfreq = 0;
    float posXphase = 0;
    float posXoffset = 1;
    bool posY = false;
    float posYampl = 0;
    float posYfreq = 0;
    float posYphase = 0;
    float posYoffset = 1;

    bool alpha = false;
    float alphaAmpl = 0;
    float alphaFreq = 0;
    float alphaOffset = 0;
    float alphaPhase = 0;

    /// Reads every field above by its name ("rotAsix" as a vector).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::IAnimatable* Graphic() const;
    std::weak_ptr<Engine::Component> graphic;
};

} // namespace Korvane
