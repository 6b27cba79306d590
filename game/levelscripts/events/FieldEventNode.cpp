/*
 * Turns a field's level-start event into a push of that field, after a push at the events port has
 * subscribed the node to it, once per field.
 */
#include "game/levelscripts/events/FieldEventNode.h"

#include "game/board/field/Field.h"

#include <algorithm>

namespace KMatchThree::Core {

Korvane::Extensions::ExtensionsIEnumerator::AnySequence FieldEventNode::GetPorts() const {
    return {LevelScriptNode::GetPorts(), &outputPort, &eventsPort};
}

void FieldEventNode::OnPortPushed(const Korvane::Nodes::Port&, const Korvane::Nodes::Port& targetPort,
                                  const Korvane::Nodes::Arguments& args) {
    if (&targetPort != &eventsPort) return;
    const auto field = FindField(args);
    if (!IsAlive(field) || IsRegistered(field)) return;
    // Recorded before RegisterEvent runs, so a push of the same field arriving during the
    // subscription is already seen as registered.
    registeredField.push_back(field);
    RegisterEvent(field);
}

bool FieldEventNode::IsRegistered(const std::shared_ptr<Field>& field) const {
    // An expired entry locks to null, which cannot equal the field asked about, because
    // OnPortPushed has already checked that it is alive.
    return std::any_of(registeredField.begin(), registeredField.end(),
                       [&](const std::weak_ptr<Field>& known) { return known.lock() == field; });
}

void OnFieldStartNode::RegisterEvent(const std::shared_ptr<Field>& field) {
    if (!field->events) return;
    // The handler holds the field weakly: the field's own hub must not keep it alive.
    const std::weak_ptr<Field> weakField = field;
    const std::weak_ptr<LevelScriptNode> weakNode = weak_from_this();
    field->events->onLevelStart.Add([this, weakField, weakNode] {
        const auto node = weakNode.lock();
        const auto target = weakField.lock();
        // The locked node keeps `this` valid for the whole push.
        if (node && target) Push(outputPort, With(target));
    });
}

} // namespace KMatchThree::Core
