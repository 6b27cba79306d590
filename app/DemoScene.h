#pragma once

namespace KMatchThree {

/// A small scene that shows the drawing layer at work until the game has its own first page: a
/// gradient background mesh, a row of chip sprites on a front layer, and a label.
void BuildDemoScene();

} // namespace KMatchThree
