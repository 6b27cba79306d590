/*
 * Answers a flow condition by comparing one saved number with 0. TryGetValue either offers true or
 * leaves value untouched and returns false, so a caller must check the result before reading
 * value.
 */
#include "game/meta/userpath/AfterDayFromInstallNode.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Store {

bool AfterDayFromInstallNode::TryGetValue(std::any& value) {
    if (checkDay != 0) return false;
    value = true;
    return true;
}

void AfterDayFromInstallNode::Serialize(Serialization::Writer& writer) const {
    UserPathValueProvider::Serialize(writer);
    writer.Write("checkDay", checkDay);
}

void AfterDayFromInstallNode::Deserialize(const Serialization::Reader& reader) {
    UserPathValueProvider::Deserialize(reader);
    reader.Read("checkDay", checkDay);
}

} // namespace Korvane::Store
