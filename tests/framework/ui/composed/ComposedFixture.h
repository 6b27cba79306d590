#pragma once

#include "engine/display/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/serialization/text/TemplateReader.h"
#include "framework/ui/composed/ComposedPage.h"
#include "framework/ui/composed/Page.h"
#include "framework/ui/popups/PopupPage.h"
#include "tests/framework/ui/PageFixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ComposedTesting {

using Korvane::ComposedPages::ComposedElement;
using Korvane::ComposedPages::ComposedPage;

/// A page that counts its builds and runs a build action.
class ProbePage : public Korvane::ComposedPages::Page {
public:
    explicit ProbePage(std::function<void(Page&)> build = {}) : build(std::move(build)) {}
    std::function<void(Page&)> build;
    int builds = 0;

protected:
    void Building() override {
        ++builds;
        if (build) build(*this);
    }
};

/// The same, rebuilt by the UI refresh and when a page stacked on it closes.
class RefreshingProbePage : public Korvane::ComposedPages::RefreshingPage {
public:
    int builds = 0;

protected:
    void Building() override { ++builds; }
};

/// The shipped element templates in the asset registry and the shipped "Popup" host on a
/// 1080x1920 canvas (a 540x960 screen), woken as the launch wakes it.
class ComposedFixture : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        ComposedPage::ResetRegistry();
        Engine::Screen::Reset();
        Engine::Screen::SetResolution(540, 960);
        const auto folder = std::filesystem::path(KMT_BINARY_DIR) / "content" / "Templates" / "UI";
        ASSERT_GE(Korvane::Serialization::TemplateReader::LoadFolder(folder), 16u);
        std::vector<Korvane::ContentManager::AssetManager::Item> items;
        for (const char* name : elementTemplates) items.push_back({name, ""});
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(items));
        canvas = Engine::GameObject::CreateWithRectTransform("UICanvas");
        canvas->AddComponent<Engine::Canvas>()->SetReferenceResolution({1080, 1920});
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    void TearDown() override {
        Korvane::Reserve::RemoveAll();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::ContentManager::AssetManager::Reset();
        ComposedPage::ResetRegistry();
        Korvane::PopupPages::PopupPage::ResetRegistry();
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Engine::Screen::Reset();
        PageFixture::TearDown();
    }

    /// A shipped host made from its template under the canvas and initialised.
    std::shared_ptr<ComposedPage> Host(const std::string& name = "ComposedPopup") {
        const auto object = Engine::Templates::Instantiate(name, canvas->transform());
        EXPECT_TRUE(object);
        if (!object) return nullptr;
        Korvane::Behaviour::InitializeOnLoad();
        return object->GetComponent<ComposedPage>();
    }
    /// Shows the page on the host and lets every animation end.
    static void ShowOn(const std::shared_ptr<ComposedPage>& host,
                       const std::shared_ptr<Korvane::ComposedPages::Page>& page) {
        host->Show(page);
        Settle();
        Frame();
    }
    /// Closes the host's page and lets every animation end.
    static void CloseOn(const std::shared_ptr<ComposedPage>& host) {
        host->Close();
        Settle();
        Frame();
    }
    /// Every element object directly under the host's container, in order.
    static std::vector<std::shared_ptr<ComposedElement>> UnderContainer(const std::shared_ptr<ComposedPage>& host) {
        std::vector<std::shared_ptr<ComposedElement>> found;
        for (const auto& child : host->GetContainer()->Children())
            if (const auto element = child->GetComponent<ComposedElement>()) found.push_back(element);
        return found;
    }
    static bool Active(const std::shared_ptr<ComposedElement>& element) { return element->gameObject()->activeSelf(); }

    static constexpr const char* elementTemplates[] = {
        "ComposedTitle",     "ComposedText",         "ComposedButton",     "ComposedButtonCancel",
        "ComposedImage",     "ComposedSlider",       "ComposedToggle",     "ComposedValueSelector",
        "ComposedContainer", "ComposedContainerRow", "ComposedInputField", "ComposedFlexibleSpace",
        "ComposedOther",     "ComposedScroll"};

    std::shared_ptr<Engine::GameObject> canvas;
};

} // namespace ComposedTesting
