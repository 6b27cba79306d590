#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

/// A fresh scene and player loop for each test.
class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
    }
    static void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60.0f); }
};
