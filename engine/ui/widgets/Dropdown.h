#pragma once

#include "engine/platform/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {

class Label;

/// A choice among options: it shows the chosen option in its caption and, when clicked, opens a
/// list of every option over the canvas; a click on an option chooses it, a click elsewhere closes
/// the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    ~Dropdown() override;

    /// The options' texts, in order.
    const std::vector<std::string>& options() const { return optionList; }
    void SetOptions(std::vector<std::string> value);
    /// The chosen option's index (clamped into the options).
    int value() const { return chosen; }
    /// Chooses an option, raising onValueChanged when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// The label showing the chosen option.
    std::shared_ptr<Label> captionText() const;
    void SetCaptionText(const std::shared_ptr<Label>& value);
    /// The sprite behind the open list (sliced), or none for a plain panel.
    const std::shared_ptr<Sprite>& listSprite() const { return listBackground; }
    void SetListSprite(std::shared_ptr<Sprite> value) { listBackground = std::move(value); }
    /// The height of one option in the open list, in canvas units.
    float itemHeight() const { return rowHeight; }
    void SetItemHeight(float value) { rowHeight = value > 1 ? value : 1; }
    /// Whether the list is open.
    bool IsExpanded() const { return Engine::IsAlive(list.lock()); }
    /// Opens the list.
    void Show();
    /// Closes the list.
    void Hide();
    /// Raised with the chosen index after it changed.
    Signal<int>& onValueChanged() { return changed; }

    void OnPointerClick(PointerEventData& data) override;
    /// Reads "options" (a list), "value", "captionText" (a path), "listSprite", "itemHeight" and the
    /// selectable's keys.
    void SetFields(const FieldValues& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption() const;

    std::vector<std::string> optionList;
    int chosen = 0;
    ObjectReference caption;
    std::shared_ptr<Sprite> listBackground;
    float rowHeight = 60;
    std::weak_ptr<GameObject> list;
    std::weak_ptr<GameObject> blocker;
    Signal<int> changed;
};

/// A click handler that runs an action (the open list's options and its blocker).
class ClickAction : public Behaviour, public IPointerClickHandler {
public:
    ClickAction() : Behaviour(false) {}
    /// The action run on a click.
    std::function<void()> action;
    void OnPointerClick(PointerEventData&) override {
        if (action) action();
    }
};

} // namespace Engine::UI
