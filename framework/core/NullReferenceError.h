#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Korvane {

/// A required reference was none; the message is the name of the missing parameter.
class NullReferenceError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A stored value is not of the class it was asked as.
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string message) : message(std::move(message)) {}
    /// The description of the failed conversion.
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

} // namespace Korvane
