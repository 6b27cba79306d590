/*
 * Adapts a SoftwareTarget to the GraphicsDevice interface, forwarding each call to the target it
 * owns, with Present becoming Finish. CreateHeadlessDevice builds the target first and returns
 * null when that fails.
 */
#include "engine/display/SoftwareTarget.h"
#include "engine/platform/Debug.h"
#include "engine/render/GraphicsDevice.h"

#include <memory>

namespace Engine {
namespace {

/// Draws into an off-screen surface with SDL's software renderer: no window, no display needed.
class HeadlessDevice final : public GraphicsDevice {
public:
    // The target must not be null, as the methods use it unchecked; the factory ensures that.
    explicit HeadlessDevice(std::unique_ptr<SoftwareTarget> target) : target(std::move(target)) {}

    int width() const override { return target->width(); }
    int height() const override { return target->height(); }
    void SetViewport(PixelRect viewport) override { target->SetViewport(viewport); }
    void Clear(Color32 color) override { target->Clear(color); }
    void Draw(const DrawList& list) override { target->Draw(list); }
    void Present() override { target->Finish(); }
    void Invalidate() override { target->Invalidate(); }
    std::vector<Color32> ReadPixels() override { return target->ReadPixels(); }

    void Resize(int newWidth, int newHeight) override {
        // Display asks for a resize before every off-screen picture, so an unchanged size stops
        // here, as does one without area.
        if (newWidth <= 0 || newHeight <= 0 || (newWidth == target->width() && newHeight == target->height())) return;
        target->Resize(newWidth, newHeight);
    }

private:
    std::unique_ptr<SoftwareTarget> target;
};

} // namespace

std::unique_ptr<GraphicsDevice> CreateHeadlessDevice(int width, int height) {
    auto target = SoftwareTarget::Create(width, height);
    if (!target) return nullptr;
    return std::make_unique<HeadlessDevice>(std::move(target));
}

} // namespace Engine
