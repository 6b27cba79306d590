/*
 * Sets up a world in which virtualized scrolls can be tested with numbers instead of real content.
 * A NumberItem names a body template, the scroll gets a NumberBody made from it, and SetupBody()
 * writes the item's number into that body, so Shown() can tell which entries are on screen.
 * Templates, assets, live objects and the pool of parked bodies are global, which is why SetUp()
 * fills them and TearDown() empties them for each test.
 */
#pragma once

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

#include "tests/framework/ui/UIRegistryFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ScrollTesting {

using Korvane::UI::VirtualizedScroll;
using Korvane::UI::VirtualizedScrollItemBody;

/// A body that shows the number of its item.
class NumberBody : public VirtualizedScrollItemBody {
public:
    // -1 means that no item has filled the body, since Numbers() counts from 0. Rollout() puts it
    // back, so the number of a former item cannot pass for a new one.
    int shown = -1;
    int fills = 0;
    void Rollout() override { shown = -1; }
};

/// A data item that names its body template and writes its number into it.
class NumberItem : public Korvane::UI::IVirtualizedScrollItem {
public:
    NumberItem(int number, std::string prefab = "Row") : number(number), prefab(std::move(prefab)) {}
    // A body of another type is left untouched.
    void SetupBody(const std::shared_ptr<VirtualizedScrollItemBody>& body) override {
        if (const auto numbered = std::dynamic_pointer_cast<NumberBody>(body)) {
            numbered->shown = number;
            ++numbered->fills;
        }
    }
    std::string GetBodyPrefabName() const override { return prefab; }
    int number;
    std::string prefab;
};

/// Body templates "Row" (100 long) and "Tall" (200 long), 300 wide, in the asset registry; a scroll of
/// 300 x 250 with padding 10 at the start of each side.
class ScrollFixture : public UITesting::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The class name must be the one that AddTemplate() writes into its trees, because the
        // factory below creates components by that name.
        Korvane::TypeRegistry::Instance().Register<NumberBody, VirtualizedScrollItemBody>("ScrollTesting.NumberBody");
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        AddTemplate("Row", "300x100");
        AddTemplate("Tall", "300x200");
        // A template name has to appear here, in Templates and in the item's prefab; "Missing" is
        // used by tests as a name that appears in neither registry.
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(
            std::vector<Korvane::ContentManager::AssetManager::Item>{{"Row", ""}, {"Tall", ""}}));
    }
    // Parked bodies and live behaviours go first, while the scene and the templates still exist.
    // The base fixture was set up first and is torn down last.
    void TearDown() override {
        Korvane::Reserve::RemoveAll();
        for (const auto& item :
             Korvane::ContentManager::LiveContext::Global()->GetAll<Korvane::ContentManager::ContextedBehaviour>())
            item->Kill();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Korvane::ContentManager::AssetManager::Reset();
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        RegistryFixture::TearDown();
    }
    // The size is width by height: "300x100" makes an entry 100 long in a vertical scroll and 300
    // long in a horizontal one.
    static void AddTemplate(const std::string& name, const std::string& size) {
        Engine::TemplateObject tree;
        tree.name = name;
        tree.rectTransform = true;
        tree.components.push_back({"ScrollTesting.NumberBody", Engine::FieldValues({{"size", size}})});
        Engine::Templates::Register(name, tree);
    }

    /// An active scroll with those settings, woken and enabled.
    static std::shared_ptr<VirtualizedScroll>
    MakeScroll(float friction = 1,
               VirtualizedScroll::Orientation orientation = VirtualizedScroll::Orientation::TopToBottom) {
        // The object stays inactive until the settings are in place, so waking and enabling
        // already see them. With both anchors on one point, the size delta is the full size of the
        // view, whatever the parent's size.
        const auto object = Engine::GameObject::CreateWithRectTransform("Scroll");
        object->SetActive(false);
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({300, 250});
        const auto scroll = object->AddComponent<VirtualizedScroll>();
        scroll->friction = friction;
        scroll->orientation = orientation;
        scroll->padding = {10, 10, 10, 10};
        object->SetActive(true);
        return scroll;
    }
    // An item's number equals its index, so the lists from Shown() can be read as indices.
    static std::vector<std::shared_ptr<NumberItem>> Numbers(int count, const std::string& prefab = "Row") {
        std::vector<std::shared_ptr<NumberItem>> items;
        for (int number = 0; number < count; ++number) items.push_back(std::make_shared<NumberItem>(number, prefab));
        return items;
    }
    /// The numbers of the entries that own a body, in list order.
    static std::vector<int> Shown(const VirtualizedScroll& scroll) {
        std::vector<int> shown;
        for (const auto& entry : scroll.infos())
            if (entry.visible) shown.push_back(std::static_pointer_cast<NumberBody>(entry.body)->shown);
        return shown;
    }
    // Counts the bodies of all scrolls in the global context, without those parked in the pool, so
    // it matches Shown() only while a single scroll exists.
    static std::size_t LiveBodies() {
        return Korvane::ContentManager::LiveContext::Global()->GetAll<VirtualizedScrollItemBody>().size();
    }
};

} // namespace ScrollTesting
