#pragma once

#include "framework/ui/graphics/SpriteSlotGraphic.h"

/// A filled circle with a soft rim, as large as the shorter side of its rectangle and placed on its
/// pivot's side.
class UICircle : public Korvane::UI::SpriteSlotGraphic {
public:
    /// Outline points (at least 3 are used).
    int segments = 64;
    /// Width of the soft rim.
    float smoothBorderSize = 1;
    /// The rim's outer colour.
    static constexpr Engine::Color borderColor{1, 1, 1, 0};

    /// Reads "segments", "smoothBorderSize" and the graphic's keys.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& helper) override;
};
