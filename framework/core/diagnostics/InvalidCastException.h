#pragma once

#include <string>
#include <typeinfo>

namespace Korvane {

/// A stored value is not of the class it was asked as.
class InvalidCastException : public std::bad_cast {
public:
    explicit InvalidCastException(std::string message) : message(std::move(message)) {}
    /// The description of the failed conversion.
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

} // namespace Korvane
