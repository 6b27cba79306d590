/*
 * Writes the common frame of an entry and keeps one failing value from stopping the rest.
 */
#include "framework/serialization/packers/ValuePacker.h"

namespace Korvane::Serialization {

void IValuePacker::PackGuarded(Key key, Writer& writer, const std::function<void()>& packValue) {
    if (key && !key->empty()) {
        writer.AddScreened(*key);
        writer.Add(":");
    }
    // Only the value is guarded; an error while writing the key reaches the caller.
    try {
        packValue();
    } catch (const std::exception&) {
        KDebug::Log::Exception(std::current_exception());
    }
}

} // namespace Korvane::Serialization
