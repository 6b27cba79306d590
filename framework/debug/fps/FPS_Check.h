#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

/// The frame-rate overlay: the smoothed frame time and frame rate in the top-left corner of the screen.
class FPS_Check : public Engine::Behaviour {
public:
    /// What one pass of the overlay's GUI draws.
    struct Label {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int fontSize = 0;
        Engine::Color color;
        std::string text;
    };

    /// The label for a screen of that many pixels: a strip of 2% of the height across the top, the font
    /// size the height's 2% scaled by fFont_Size, and "16.7 ms (60 fps)".
    Label GetLabel(int screenWidth, int screenHeight) const;
    /// The label for the current screen.
    Label GetLabel() const;
    /// Reads "fFont_Size", "Red", "Green" and "Blue".
    void SetFields(const Engine::FieldValues& fields) override;

    /// Divisor of the font size; 0 becomes 50 when the component starts.
    std::int32_t fFont_Size = 0;
    float Red = 0;
    float Green = 0;
    float Blue = 0;
    /// The smoothed frame time in seconds.
    float deltaTime = 0;

protected:
    void Start() override;
    void Update() override;
};
