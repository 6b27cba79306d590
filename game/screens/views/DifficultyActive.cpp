/*
 * Switches its own object on or off by comparing each difficulty it is given with the number taken
 * from the scene fields.
 */
#include "game/screens/views/DifficultyActive.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

namespace KMatchThree {

void DifficultyActive::SetActive(std::int32_t difficulty) {
    if (const auto object = gameObject()) object->SetActive(difficulty == difficultyNumber);
}

// The current number is the fallback for the field.
void DifficultyActive::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    difficultyNumber = fields.Int("difficultyNumber", difficultyNumber);
}

} // namespace KMatchThree
