#pragma once

#include "tests/game/board/BoardFixture.h"

#include "engine/physics/Physics2D.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/Reserve.h"
#include "game/board/content/ContentEffects.h"
#include "game/render/effects/Effect.h"
#include "game/render/effects/EffectBody.h"
#include "game/render/registration/RenderTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RenderTest {

using Korvane::Effects::Effect;
using Korvane::Effects::EffectBody;
using Korvane::Effects::EffectCallbacks;

/// A level space with a field and the effect types registered; effect bodies are templates the test
/// writes, and errors of the engine log are counted.
class EffectFixture : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Physics2D::Reset();
        EffectBody::ResetLogicProviders();
        KMatchThree::RegisterRenderTypes();
        errorToken = Engine::Debug::AddListener([this](Engine::LogType type, const std::string& message) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(message);
        });
        OpenField();
        // A new board stays invisible (scale 0) until it is shown; the effects here are drawn and
        // placed in board coordinates as on a shown board.
        field->root->SetLocalScale({1, 1, 1});
    }
    void TearDown() override {
        Engine::Debug::RemoveListener(errorToken);
        KMatchThree::Core::ContentEffects::SetEmitter({});
        KMatchThree::Core::ContentEffects::SetTintedEmitter({});
        EffectBody::ResetLogicProviders();
        BoardFixture::TearDown();
        Engine::Physics2D::Reset();
    }

    /// An effect body template of that name with the extra components and children.
    static Engine::TemplateObject EffectTemplate(std::string name,
                                                 std::vector<Engine::TemplateComponent> components = {},
                                                 std::vector<Engine::TemplateObject> children = {}) {
        Engine::TemplateObject body;
        body.name = std::move(name);
        body.components.push_back({"Korvane.Effects.EffectBody", {}});
        for (auto& component : components) body.components.push_back(std::move(component));
        body.children = std::move(children);
        return body;
    }

    /// A content animator whose clips last the given seconds and change nothing.
    static Engine::TemplateComponent Animator(const std::vector<std::pair<std::string, float>>& clips) {
        std::string text = "{";
        for (std::size_t index = 0; index < clips.size(); ++index)
            text += (index ? "," : "") + std::string("{\"name\":\"") + clips[index].first + "\",\"length\":\"" +
                    Engine::FieldValues::FormatFloat(clips[index].second) + "\",\"wrapMode\":\"Once\"}";
        text += "}";
        return {"Korvane.ContentAnimator", {{"clips", text}}};
    }

    /// The records, in order.
    template <class... Kinds> static std::shared_ptr<const EffectCallbacks> Records(std::shared_ptr<Kinds>... records) {
        auto list = std::make_shared<EffectCallbacks>();
        (list->push_back(std::move(records)), ...);
        return list;
    }

    std::vector<std::string> errors;

private:
    Engine::Debug::Token errorToken{};
};

} // namespace RenderTest
