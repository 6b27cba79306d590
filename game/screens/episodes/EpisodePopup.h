#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/ui/pages/UIPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree {

class EpisodeContainer;

/// The episode list of the page "EpisodeSelect": one row per episode of twenty levels, the current one
/// unrolled; at most one row is unrolled at a time.
class EpisodePopup : public Korvane::UIPanel {
public:
    /// The behaviour id the lobby finds the list by.
    static constexpr const char* behaviourID = "EpisodePage";
    /// Scroll units per row when the list opens and while a row unrolls.
    static constexpr float openRowHeight = 120;
    static constexpr float followRowHeight = 122;

    /// The template each row is made from.
    std::string rowTemplate = "EpisodeRow";
    /// The scrolled content (child "Scroll/Content").
    std::shared_ptr<Engine::Transform> scrollViewContent;
    /// The rows, made on demand and kept.
    std::vector<std::shared_ptr<EpisodeContainer>> episodeList;
    /// The unrolled row, or -1.
    std::int32_t selectedIndex = -1;
    /// The row being scrolled to, or -1.
    std::int32_t UpdateIndex = -1;

    /// Makes and fills a row per episode, scrolls to the current one and unrolls it.
    void SetInfo();
    /// A row's callback: rolls the open row up, then unrolls the tapped one unless it was the open one.
    void OnClickEpisode(std::int32_t index);
    /// Keeps the scrolled content on the row being unrolled.
    void FollowScroll();
    /// Reads "rowTemplate".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnEnable() override;

private:
    Korvane::Enumerator Following();
    Korvane::Enumerator Unroll(std::int32_t index);
    Korvane::Enumerator Switching(std::int32_t index);
};

} // namespace KMatchThree
