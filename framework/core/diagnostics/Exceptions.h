#pragma once

#include <stdexcept>
#include <string>

namespace Korvane {

/// Access through a null value (the x of a null grid coordinate, a missing list); the text, when
/// there is one, names what was missing.
class NullReferenceException : public std::logic_error {
public:
    explicit NullReferenceException(const std::string& what = "Object reference is null") : std::logic_error(what) {}
};

/// A text that does not have the form a parser expects.
class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& what) : std::invalid_argument(what) {}
};

/// A number outside the range of the type it is read into.
class OverflowException : public std::out_of_range {
public:
    explicit OverflowException(const std::string& what) : std::out_of_range(what) {}
};

/// A required argument was missing; the text is the argument's name.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& parameterName) : std::invalid_argument(parameterName) {}
};

} // namespace Korvane
