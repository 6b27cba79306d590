#pragma once

#include "tests/framework/core/SpaceFixture.h"

#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/types/TypeRegistry.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace SpaceTest {

/// A SpaceFixture with an enabled map space whose items emit their bodies from templates the test
/// registers; components are built through the type registry.
class TemplateSpaceFixture : public SpaceFixture {
protected:
    /// Registers the templates under their names, lists them as assets and opens the space.
    void OpenSpace(const std::vector<Engine::TemplateObject>& templates) {
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        std::vector<Korvane::ContentManager::AssetManager::Item> assets;
        for (const Engine::TemplateObject& body : templates) {
            Engine::Templates::Register(body.name, body);
            assets.push_back({body.name, ""});
        }
        Korvane::ContentManager::AssetManager::Reset(
            std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
        space = Space::Create<LevelMapSpace>();
        space->enabled(true);
    }
    /// Drops the space, every space, the pools, the assets and the templates.
    void CloseSpace() {
        space.reset();
        Space::DestroyAll();
        Korvane::Reserve::RemoveAll();
        Korvane::ContentManager::AssetManager::Reset();
        Engine::Templates::Clear();
    }

    std::shared_ptr<Space> space;
};

} // namespace SpaceTest
