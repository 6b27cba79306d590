#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/advertising/Adverts.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/InputLock.h"
#include "framework/ui/pages/Page.h"
#include "framework/ui/pages/UIPanel.h"
#include "tests/framework/ui/UIFixture.h"

#include <memory>
#include <string>

namespace UITesting {

/// Pages over panels made in code: each panel's "Show" and "Hide" clips last a quarter of a second
/// (15 frames at 60 Hz) unless asked otherwise.
class PageFixture : public UIFixture {
protected:
    static constexpr int clipFrames = 15;

    void SetUp() override {
        UIFixture::SetUp();
        Korvane::UI::Page::Reset();
        Korvane::UI::InputLock::Unlock();
        Korvane::Adverts::Clear();
    }
    void TearDown() override {
        Korvane::UI::Page::Reset();
        Korvane::UI::InputLock::Unlock();
        Korvane::Adverts::Clear();
        UIFixture::TearDown();
    }

    /// A clip of that length that animates nothing.
    static std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float seconds) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetName(name);
        clip->SetLength(seconds);
        return clip;
    }
    /// A registered panel on an object of that name; its clips last the seconds (none: no animator).
    template <class P = Korvane::UIPanel>
    static std::shared_ptr<P> Panel(const std::string& name, std::int32_t linkID, bool active,
                                    float seconds = clipFrames / 60.0f) {
        auto object = Engine::GameObject::CreateWithRectTransform(name);
        if (seconds > 0) {
            auto animator = object->AddComponent<Korvane::ContentAnimator>();
            animator->clips = {{"Show", false, Clip("Show", seconds)}, {"Hide", false, Clip("Hide", seconds)}};
        }
        auto panel = std::make_shared<P>();
        panel->linkID = linkID;
        object->AddComponent(panel);
        object->SetActive(active);
        return panel;
    }
    /// Installs a catalogue read from the text of its page records.
    static void Catalogue(const std::string& records) {
        auto storage = std::make_shared<Korvane::Serialization::Storage<Korvane::UI::Page>>();
        Korvane::Serialization::Serializator::FromTextData(
            *storage, " {\n\t\"type\":\"Korvane.Serialization.Storage<Korvane.UI.Page>\",\n\t\"items\":{\n" + records +
                          "\n\t}\n}");
        storage->LoadFast();
        Korvane::UI::Page::SetStorage(storage);
    }
    /// One page record that enables the listed link IDs and hides every other panel.
    static std::string Record(const std::string& id, const std::vector<int>& enabled, int flags = 0,
                              const std::string& extensions = {}) {
        std::string text = "\t\t{\n\t\t\t\"type\":\"Korvane.UI.Page\",\n\t\t\t\"ID\":\"" + id +
                           "\",\n\t\t\t\"storageElementFlags\":\"" + std::to_string(flags) +
                           "\",\n\t\t\t\"defaultMode\":\"0\",\n\t\t\t\"panels\":{\n";
        for (std::size_t index = 0; index < enabled.size(); ++index)
            text += std::string(index ? ",\n" : "") +
                    "\t\t\t\t{\n\t\t\t\t\t\"type\":\"Korvane.UI.Page+PanelInfo\",\n\t\t\t\t\t\"linkID\":\"" +
                    std::to_string(enabled[index]) + "\",\n\t\t\t\t\t\"mode\":\"1\"\n\t\t\t\t}";
        text += "\n\t\t\t}";
        if (!extensions.empty()) text += ",\n\t\t\t\"extensions\":{\n" + extensions + "\n\t\t\t}";
        return text + "\n\t\t}";
    }
    /// Frames until no busy token is left (at most 200); the number of frames it took.
    static int Settle() {
        int frames = 0;
        while (Korvane::UI::Page::IsAnimating() && frames < 200) {
            Frame();
            ++frames;
        }
        return frames;
    }
    /// Whether the panel's object is active.
    static bool Shown(const std::shared_ptr<Korvane::UIPanel>& panel) { return panel->gameObject()->activeSelf(); }
};

} // namespace UITesting
