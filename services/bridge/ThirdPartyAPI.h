#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Services {

/// A named bridge to a native SDK, reached by method name. A bridge class lists its own methods
/// when it starts; the first method listed under a name wins.
class ThirdPartyAPI {
public:
    using Method = std::function<void(const std::vector<std::any>& arguments)>;
    using Factory = std::function<std::shared_ptr<ThirdPartyAPI>()>;

    virtual ~ThirdPartyAPI() = default;
    /// The bridge's name.
    virtual std::string GetName() const = 0;

    /// The bridge whose name equals the given one in lower case; none when no bridge has it.
    static std::shared_ptr<ThirdPartyAPI> Get(std::string_view name);
    /// One started instance of every bridge class of the application, created at first use.
    static const std::vector<std::shared_ptr<ThirdPartyAPI>>& all();
    /// Adds a bridge class (before the first use of the bridges); the application adds none.
    static void RegisterClass(Factory factory);
    /// Forgets the bridges and their classes (a fresh process, for tests).
    static void Reset();

    /// Calls the named method with the arguments and drops its result; an empty name does nothing.
    /// A name the bridge lacks throws std::runtime_error "Wrong API Call: '<name>')".
    void Call(std::string_view methodName, std::vector<std::any> arguments = {}) const;

    /// The bridge's name in lower case, set when it starts.
    const std::string& name() const { return _name; }

protected:
    /// Lists one of the bridge's methods; a later method of a listed name is ignored.
    void AddMethod(std::string methodName, Method method);
    /// Called once when the bridge starts: list the methods here.
    virtual void RegisterMethods() {}

private:
    void Start();

    std::string _name;
    std::map<std::string, Method, std::less<>> methods;
};

} // namespace Korvane::Services
