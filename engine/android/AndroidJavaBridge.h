#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One call that went through the bridge.
struct AndroidCall {
    std::string className;
    std::string method;
    std::vector<std::string> arguments;
};

/// A Java object reached through the bridge. There is no Java here: the stand-in records every call and
/// answers text methods with the answers set for them (empty otherwise).
class AndroidJavaObject {
public:
    /// An object of the class.
    explicit AndroidJavaObject(std::string className) : owner(std::move(className)) {}
    /// The object's class name.
    const std::string& className() const { return owner; }
    /// Calls a method that returns nothing.
    void Call(const std::string& method, std::vector<std::string> arguments = {}) const;
    /// Calls a method that returns a text.
    std::string CallString(const std::string& method, std::vector<std::string> arguments = {}) const;

private:
    std::string owner;
};

/// A Java class reached through the bridge.
class AndroidJavaClass {
public:
    /// Looks the class up by its fully qualified name.
    explicit AndroidJavaClass(std::string className);
    /// The class name.
    const std::string& className() const { return name; }
    /// Calls a static method that returns an object.
    std::shared_ptr<AndroidJavaObject> CallStaticObject(const std::string& method) const;

    /// Every call so far, class look-ups included (method "<class>"), in order.
    static const std::vector<AndroidCall>& Calls();
    /// Sets the text a method of a class answers.
    static void SetAnswer(const std::string& className, const std::string& method, std::string answer);
    /// Forgets the calls and the answers.
    static void Reset();

private:
    std::string name;
};

} // namespace Engine
