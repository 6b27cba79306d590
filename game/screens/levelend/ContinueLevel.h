#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/UIPanel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
} // namespace Engine

namespace KMatchThree {

/// The continue offer of the page "LevelContinue", shown when a level runs out of moves: 5 more moves
/// for coins (once per player for free), or, once the free continue is used, 1 move for a rewarded
/// advert up to 5 times a day. Refusing ends the level.
class ContinueLevel : public Korvane::UIPanel {
public:
    /// The inventory item the price is paid in.
    static constexpr const char* coinID = "Coin";
    /// The page that sells coins.
    static constexpr const char* storePage = "Store";
    /// The price of the first paid continue of a run, and what every further one adds.
    static constexpr std::int32_t basePrice = 900;
    static constexpr std::int32_t priceStep = 100;
    /// Paid continues after which the price stops rising.
    static constexpr std::int32_t priceSteps = 4;
    /// Moves of a coin or free continue, and of an advert continue.
    static constexpr std::int32_t coinMoves = 5;
    static constexpr std::int32_t advertMoves = 1;
    /// Advert continues a day.
    static constexpr std::int32_t advertsPerDay = 5;

    /// The coin price of the offer shown.
    std::int32_t price = basePrice;
    /// The player's one free continue is still there.
    bool canFreeContinue = false;

    /// The price of the next paid continue after that many paid ones in the run.
    static std::int32_t PriceAfter(std::int32_t paidContinues);

    /// The coin (or free) continue button.
    void OnClickContinue();
    /// The advert continue button.
    void OnClickFreeCountinue();
    /// Refuses the continue.
    void OnClickClose();
    /// The child object at a path, or none.
    std::shared_ptr<Engine::GameObject> Part(const std::string& path) const;

protected:
    /// Binds the buttons.
    void OnInitialize() override;
    /// Computes the price and chooses the offer.
    void OnEnable() override;

private:
    void SetActive(const std::string& path, bool on) const;
    void SetValue(const std::string& path, const std::string& value) const;
    static Korvane::Enumerator ShowStore();
};

} // namespace KMatchThree
