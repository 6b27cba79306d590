/*
 * Enters the colour types in the shared type registry, each with its parent type and a full name
 * string. Within this group a parent is entered before the types that name it: Repaint, then
 * RepaintColor, then the concrete kinds. A new kind needs its own line here, naming RepaintColor
 * as its parent.
 */
#include "framework/ui/colors/ColorTypes.h"

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/ui/colors/ColorSchemeRepaintTag.h"
#include "framework/ui/colors/RepaintColorKinds.h"
#include "framework/ui/colors/UIColorScheme.h"

namespace Korvane {

void RegisterColorTypes() {
    using namespace Colors;
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.Register<UIColorScheme, Serialization::ISerializableID>("Korvane.Colors.UIColorScheme");
    // The storage of schemes is a separate type with its own entry, beside that of the scheme.
    registry.Register<Serialization::Storage<UIColorScheme>, Serialization::Storage<>>(
        "Korvane.Serialization.Storage<Korvane.Colors.UIColorScheme>");
    registry.Register<ColorSchemeRepaintTag, Behaviour>("Korvane.Colors.ColorSchemeRepaintTag");
    registry.Register<Repaint, BaseBehaviour>("Korvane.Colors.Repaint");
    // RepaintColor leaves its reader and writer pure, so no object can be made of this type
    // itself, only of the kinds below.
    registry.Register<RepaintColor, Repaint>("Korvane.Colors.RepaintColor");
    registry.Register<SpriteColorRepaint, RepaintColor>("Korvane.Colors.SpriteColorRepaint");
    registry.Register<GraphicUIColorRepaint, RepaintColor>("Korvane.Colors.GraphicUIColorRepaint");
    registry.Register<ParticlesColorRepaint, RepaintColor>("Korvane.Colors.ParticlesColorRepaint");
    registry.Register<TrailColorRepaint, RepaintColor>("Korvane.Colors.TrailColorRepaint");
    registry.Register<RepaintTargetRepaint, RepaintColor>("Korvane.Colors.RepaintTargetRepaint");
}

} // namespace Korvane
