#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/ui/scroll/IVirtualizedScrollItem.h"
#include "game/board/content/LevelContent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class Animation;
} // namespace Engine

namespace Korvane {
class ContentAnimator;
class ContentSound;
} // namespace Korvane

namespace KMatchThree::Core {

/// An item the player holds in the inventory and spends to change the board. Its content ID is its
/// inventory item ID; every use works on a clone of its "LevelContent" prototype.
class Booster : public LevelContent,
                public Korvane::Localizations::ILocalized,
                public Korvane::UI::IVirtualizedScrollItem {
public:
    /// Told the name of every callback of the animation body, or an empty name once at the end when
    /// the body raised none.
    using Callback = std::function<void(const std::string&)>;

    /// Asset name of the list-item body.
    std::string buttonName;
    /// Sprite asset name of the icon.
    std::string iconName;
    /// Asset name of the animation body played when the booster is used.
    std::string animationName;
    /// First level number at which the booster is offered.
    std::int32_t openLevel = 0;
    /// The content animator of the last animation body.
    std::weak_ptr<Korvane::ContentAnimator> animator;
    /// The sound component of the last animation body.
    std::weak_ptr<Korvane::ContentSound> sound;
    /// The engine animation player of the last animation body.
    std::weak_ptr<Engine::Animation> orgAnimator;

    /// Development only: a list shows a booster held 0 times by granting one. Off, as in every release:
    /// a list must never hand out items.
    static inline bool grantOneWhenListedEmpty = false;

    /// Booster: both families are catalogued and looked up under this base.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(Booster)); }
    /// None at this level.
    std::vector<std::string> GetLocalizationKeys() const override { return {}; }
    /// Fills a booster button with the icon and the count held.
    void SetupBody(const std::shared_ptr<Korvane::UI::VirtualizedScrollItemBody>& body) override;
    /// buttonName.
    std::string GetBodyPrefabName() const override { return buttonName; }
    /// What a tap on the booster's button does.
    virtual void OnClick() = 0;

    /// Whether the inventory holds one or the ID is unlimited for this level.
    bool CanBeRedeemed() const;
    /// Spends the booster for one use (free and unlimited ones spend nothing); false when it cannot be
    /// redeemed, and then nothing changes.
    bool Redeem();
    /// Plays the animation body at the booster's position and reports its callbacks.
    Korvane::Enumerator PlayAnimation(Callback onCallback);
    /// Opens the page "Store" and centres its list on the first pack that sells the booster.
    Korvane::Enumerator ShowInStore();

    /// The level-content keys, then "iconName", "animationName", "buttonName", "openLevel".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// Whether the ID is in a list.
    static bool Contains(const std::vector<std::string>& list, const std::string& id);
};

} // namespace KMatchThree::Core
