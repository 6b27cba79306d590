#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/behaviours/UIRefreshLink.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/packers/SerializablePacker.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/colors/UIColorScheme.h"

#include "tests/framework/core/CoreFixture.h"

namespace UITesting {

/// A fresh process without files: the core, text format and UI classes registered, an empty scene, an empty
/// behaviour registry, no refresh listeners and an empty current colour scheme.
class RegistryFixture : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Fresh();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterUITypes();
    }
    void TearDown() override {
        Fresh();
        Korvane::UIRefreshLink::Install({}, {});
        Korvane::UIRefreshLink::InstallComponents({});
        CoreFixture::TearDown();
    }
    static void Fresh() {
        Engine::Scene::Clear();
        Korvane::Behaviour::ResetContext();
        Korvane::UI::UIRefresh::Reset();
        Korvane::Colors::UIColorScheme::Reset();
        // Class names read from text are cached against the registry, which each test builds anew.
        Korvane::Serialization::SerializablePacker::ResetNameTable();
    }
    /// One frame of a sixtieth of a second.
    static void Frame(float seconds = 1.0f / 64) { Engine::PlayerLoop::RunFrame(seconds); }
};

} // namespace UITesting
