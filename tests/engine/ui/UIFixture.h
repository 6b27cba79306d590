#pragma once

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"

#include "tests/engine/SceneFixture.h"

#include <memory>
#include <string>

/// A small screen with one overlay canvas at scale 1, so canvas units are screen pixels.
class UIFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Engine::Screen::Reset();
        Engine::Input::Reset();
        Engine::Screen::SetResolution(200, 100);
        canvasObject = Engine::GameObject::CreateWithRectTransform("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        Engine::CanvasUpdate::PerformUpdate();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        Engine::Screen::Reset();
        Engine::Input::Reset();
    }

    /// A UI element under a parent (the canvas by default) with anchors, pivot, position and size.
    std::shared_ptr<Engine::GameObject> Element(const std::string& name, Engine::Vector2 size = {40, 20},
                                                Engine::Vector2 position = {},
                                                std::shared_ptr<Engine::GameObject> parent = nullptr) {
        auto object = Engine::GameObject::CreateWithRectTransform(name);
        object->transform()->SetParent(parent ? parent->transform() : canvasObject->transform(), false);
        const auto rect = Rect(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return object;
    }
    static std::shared_ptr<Engine::RectTransform> Rect(const std::shared_ptr<Engine::GameObject>& object) {
        return std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    }
    /// Draws the screen headless and returns its pixels, rows from the top.
    static std::vector<Engine::Color32> Draw() {
        const auto device = Engine::CreateHeadlessDevice(Engine::Screen::width(), Engine::Screen::height());
        Engine::Graphics::RenderScreen(*device);
        return device->ReadPixels();
    }
    /// The pixel at x from the left and y from the bottom.
    static Engine::Color32 At(const std::vector<Engine::Color32>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>((Engine::Screen::height() - 1 - y) * Engine::Screen::width() + x)];
    }

    std::shared_ptr<Engine::GameObject> canvasObject;
    std::shared_ptr<Engine::Canvas> canvas;
};
