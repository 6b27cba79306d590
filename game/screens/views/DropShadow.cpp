/*
 * Copies the shadow's offset and two object paths out of the scene fields; a path that is absent
 * leaves its reference as it was.
 */
#include "game/screens/views/DropShadow.h"

#include "engine/scene/FieldValues.h"

void DropShadow::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    ShadowOffset = fields.Vector2Value("ShadowOffset", ShadowOffset);
    if (const std::string* path = fields.Find("spriteRenderer")) spriteRenderer.SetPath(*path);
    if (const std::string* path = fields.Find("shadowGameobject")) shadowGameobject.SetPath(*path);
}
