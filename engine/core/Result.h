#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// The error side of a Result: `return Failure("file is truncated");`
struct Failure {
    explicit Failure(std::string text) : error(std::move(text)) {}
    std::string error;
};

// Thrown by Result::Value() on a failed result. Reading a value that is not there
// is a programming fault, caught at the edge of the hook like a null handle.
class BadResultAccess : public std::logic_error {
public:
    explicit BadResultAccess(const std::string& error) : std::logic_error("no value: " + error) {}
};

// A value or an error text. Errors cross module boundaries as results, not exceptions.
template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure.error)) {}

    bool Ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // The value; throws BadResultAccess when this holds an error.
    const T& Value() const&
    {
        Check();
        return std::get<0>(m_state);
    }
    T& Value() &
    {
        Check();
        return std::get<0>(m_state);
    }
    T&& Value() &&
    {
        Check();
        return std::get<0>(std::move(m_state));
    }
    T ValueOr(T fallback) const& { return Ok() ? std::get<0>(m_state) : std::move(fallback); }

    // Empty when this holds a value.
    const std::string& Error() const
    {
        static const std::string none;
        return Ok() ? none : std::get<1>(m_state);
    }

private:
    void Check() const
    {
        if (!Ok()) {
            throw BadResultAccess(std::get<1>(m_state));
        }
    }

    std::variant<T, std::string> m_state;
};

// Success without a value, or an error text.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_error(std::move(failure.error)), m_failed(true) {}

    bool Ok() const { return !m_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return m_error; }

private:
    std::string m_error;
    bool m_failed = false;
};

using Status = Result<void>;

} // namespace engine
