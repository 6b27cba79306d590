#pragma once

#include "tests/game/levelscripts/LevelScriptFixture.h"

#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/ObjectReference.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasUpdate.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/behaviours/ObjectTag.h"
#include "framework/serialization/text/TemplateReader.h"
#include "game/levelscripts/tutorial/Dialogue.h"
#include "game/levelscripts/tutorial/DialogueNode.h"

#include <filesystem>

namespace TutorialTest {

using namespace LevelScriptTest;
using Korvane::Dialogues::Dialogue;

/// The shipped tutorial templates on a 1080 x 1920 screen: the tutorial panel (anchors, tap button,
/// highlight popup, backdrop) under a canvas with an event system, and the owl, bubble, box and hands as
/// assets, as the level screen has them.
class TutorialFixture : public LevelScriptFixture {
protected:
    void SetUp() override {
        LevelScriptFixture::SetUp();
        Engine::Screen::Reset();
        Engine::Input::Reset();
        Engine::Screen::SetResolution(1080, 1920);
        const auto content = std::filesystem::path(KMT_BINARY_DIR) / "content";
        Engine::ApplicationPaths::SetContentFolder(content);
        ASSERT_GT(Korvane::Serialization::TemplateReader::LoadFolder(content / "Templates" / "Tutorial"), 0u);
        std::vector<Korvane::ContentManager::AssetManager::Item> assets;
        for (const char* name : {"Owl", "SpeachBubble", "DialogueBox", "HelperHand", "GuideHand"})
            assets.push_back({name, ""});
        Korvane::ContentManager::AssetManager::Reset(
            std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
        canvas = Engine::GameObject::CreateWithRectTransform("Canvas");
        canvas->AddComponent<Engine::Canvas>()->SetReferenceResolution({1080, 1920});
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        panel = Engine::Templates::Instantiate("TutorialPanel", canvas->transform());
        ASSERT_TRUE(panel);
        for (const auto& tag : canvas->GetComponentsInChildren<Korvane::Utilities::ObjectTag>(true)) tag->Add();
        for (const auto& component : canvas->GetComponentsInChildren<Engine::Component>(true))
            if (auto behaviour = std::dynamic_pointer_cast<Korvane::IBehaviour>(component))
                if (behaviour->contextTag().registerOnLaunch) {
                    Korvane::Behaviour::Register(behaviour);
                    registered.push_back(behaviour);
                }
        Engine::CanvasUpdate::PerformUpdate();
    }
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Screen::Reset();
        LevelScriptFixture::TearDown();
    }

    std::shared_ptr<Engine::GameObject> Find(const std::string& path) const {
        return Engine::ObjectReference::Find(*canvas, path);
    }
    /// The run's dialogue, or none.
    std::shared_ptr<Dialogue> RunDialogue() const { return space->context()->Get<Dialogue>(); }

    /// A press and release of the pointer at the middle of the object's rectangle, a frame each, then
    /// frames until the click has run.
    static void TapOn(const std::shared_ptr<Engine::GameObject>& object) {
        Engine::CanvasUpdate::PerformUpdate();
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Engine::Input::InjectMouseMove(middle);
        Engine::Input::InjectMouseButton(0, true);
        Frame();
        Engine::Input::InjectMouseButton(0, false);
        Frames(30);
    }

    /// A dialogue node of these instructions, its output noted.
    std::shared_ptr<Korvane::Dialogues::DialogueNode>
    Step(GraphBuilder& builder, std::vector<std::shared_ptr<Korvane::Dialogues::Instruction>> instructions) {
        auto node = NodeWithOutput<Korvane::Dialogues::DialogueNode>(builder);
        node->instructions = std::move(instructions);
        return node;
    }

    std::shared_ptr<Engine::GameObject> canvas;
    std::shared_ptr<Engine::GameObject> panel;
};

} // namespace TutorialTest
