#pragma once

#include "framework/core/diagnostics/Log.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/ValueView.h"
#include "framework/serialization/text/Writer.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Korvane::Serialization {

/// Turns one kind of value into its text in the key/value format and back.
class IValuePacker {
public:
    virtual ~IValuePacker() = default;
    /// Whether this packer writes the given value.
    virtual bool IsSuitable(const ValueView& value) const = 0;
    /// Whether this packer reads values requested as the given type.
    virtual bool IsSuitable(const RequestedType& type) const = 0;
    /// Writes one entry: the key (when not none and not empty), a colon, then the value's text.
    virtual void Pack(Key key, const ValueView& value, Writer& writer) const = 0;
    /// Reads the value of the reader's own entry; errors reach the caller (the reader logs them).
    virtual std::any Unpack(const Reader& entry, const RequestedType& type) const = 0;

protected:
    /// Writes the key and a colon, then runs the value's writing; an error there is logged and
    /// what was written so far stays.
    static void PackGuarded(Key key, Writer& writer, const std::function<void()>& packValue);
};

/// A packer that creates its object before filling it, so the reader's set-up callback sees the new
/// object first. The prepared object is handed back rather than kept, so a read nested inside the
/// callback cannot swap it.
class IValuePackerPreset {
public:
    virtual ~IValuePackerPreset() = default;
    /// Creates the object the entry will fill; an empty result when there is nothing to create.
    virtual std::any Prepare(const Reader& entry, const RequestedType& type) const = 0;
    /// Fills the prepared object from the entry and gives the value read.
    virtual std::any UnpackPrepared(const Reader& entry, std::any prepared) const = 0;
};

/// The base of the packers of one concrete class T.
template <class T> class ValuePacker : public IValuePacker {
public:
    bool IsSuitable(const ValueView& value) const override { return value.Type() == std::type_index(typeid(T)); }
    bool IsSuitable(const RequestedType& type) const override { return type.type == std::type_index(typeid(T)); }
    void Pack(Key key, const ValueView& value, Writer& writer) const override {
        const T* typed = value.As<T>();
        if (!typed) {
            KDebug::Log::Error(std::string("Cast Issue:\n") + typeid(T).name() + "\n" + value.Text());
            return;
        }
        Pack(key, *typed, writer);
    }
    std::any Unpack(const Reader& entry, const RequestedType& type) const override {
        return std::any(UnpackValue(entry, type));
    }
    /// Whether values equal to the default are left out; no packer leaves any out.
    virtual bool SkipDefaultValue(T& defaultValue) const {
        defaultValue = T{};
        return false;
    }
    /// Writes one entry of a T.
    void Pack(Key key, const T& value, Writer& writer) const {
        PackGuarded(key, writer, [&] { PackValue(value, writer); });
    }

protected:
    /// Appends the value's text (without key).
    virtual void PackValue(const T& value, Writer& writer) const = 0;
    /// Reads the value from a non-empty entry.
    virtual T UnpackValue(const Reader& entry, const RequestedType& type) const = 0;
};

/// The base for a class that is not serializable itself and is written as a block of entries.
template <class T> class ExternalValuePacker : public ValuePacker<T>, public IValuePackerPreset {
public:
    std::any Unpack(const Reader& entry, const RequestedType& type) const override {
        return UnpackPrepared(entry, Prepare(entry, type));
    }
    std::any Prepare(const Reader&, const RequestedType&) const override {
        try {
            return std::any(std::make_shared<T>());
        } catch (const std::exception&) {
            KDebug::Log::Exception(std::current_exception());
            return {};
        }
    }
    std::any UnpackPrepared(const Reader& entry, std::any prepared) const override {
        auto* object = std::any_cast<std::shared_ptr<T>>(&prepared);
        if (!object || !*object) return std::any(T{});
        Deserialize(**object, entry);
        return std::any(**object);
    }

protected:
    void PackValue(const T& value, Writer& writer) const override {
        Writer block = writer.Subwriter();
        Serialize(value, block);
    }
    T UnpackValue(const Reader& entry, const RequestedType& type) const override {
        return std::any_cast<T>(Unpack(entry, type));
    }
    /// Writes the value's entries into its block.
    virtual void Serialize(const T& value, Writer& writer) const = 0;
    /// Reads the value's entries into the prepared object.
    virtual void Deserialize(T& value, const Reader& reader) const = 0;
};

} // namespace Korvane::Serialization
