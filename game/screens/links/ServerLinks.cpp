/*
 * Keeps one process-wide set of hooks, built empty on first use.
 */
#include "game/screens/links/ServerLinks.h"

namespace KMatchThree::Screens {

ServerLinks& ServerLinks::Installed() {
    static ServerLinks links;
    return links;
}

} // namespace KMatchThree::Screens
