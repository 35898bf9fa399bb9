#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

// Thrown by `->` on an empty handle. The engine catches it at the edge of every hook,
// callback and routine, logs it, and lets the frame go on.
class NullHandleError : public std::logic_error {
public:
    explicit NullHandleError(const std::type_info& type);
};

[[noreturn]] void ThrowNullHandle(const std::type_info& type);

template <class T> class Ref;

// Records in memory: every one made by Shared::Make, counted until its memory goes back
// (a weak handle to it holds that memory a little longer).
long RecordCount();

namespace detail {

std::atomic<long>& RecordCounter();

// The standard allocator, counting the records it holds.
template <class T> struct CountedAllocator {
    using value_type = T;
    CountedAllocator() = default;
    template <class U> CountedAllocator(const CountedAllocator<U>&) {}
    T* allocate(std::size_t count)
    {
        RecordCounter().fetch_add(1, std::memory_order_relaxed);
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* pointer, std::size_t count)
    {
        RecordCounter().fetch_sub(1, std::memory_order_relaxed);
        std::allocator<T>().deallocate(pointer, count);
    }
    template <class U> bool operator==(const CountedAllocator<U>&) const { return true; }
};

} // namespace detail

// Keeps its target alive for the length of one member access through a weak handle,
// so a call that destroys its own object still returns safely.
template <class T> class Pinned {
public:
    explicit Pinned(std::shared_ptr<T> target) : m_target(std::move(target)) {}
    T* operator->() const { return m_target.get(); }

private:
    std::shared_ptr<T> m_target;
};

// A shared record compared by identity: rows, items, skills, callbacks.
// Works with a forward-declared T; `->` on an empty one throws.
template <class T> class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> target) : m_target(std::move(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(const Shared<U>& other) : m_target(other.Raw())
    {
    }

    template <class... Args> static Shared Make(Args&&... args)
    {
        return Shared(std::allocate_shared<T>(detail::CountedAllocator<T>(), std::forward<Args>(args)...));
    }

    T* operator->() const
    {
        if (!m_target) {
            ThrowNullHandle(typeid(T));
        }
        return m_target.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return m_target.get(); }
    explicit operator bool() const { return m_target != nullptr; }
    const std::shared_ptr<T>& Raw() const { return m_target; }
    void Reset() { m_target.reset(); }

    template <class U> Shared<U> As() const { return Shared<U>(std::dynamic_pointer_cast<U>(m_target)); }

    friend bool operator==(const Shared& a, const Shared& b) { return a.m_target == b.m_target; }
    friend bool operator==(const Shared& a, std::nullptr_t) { return !a.m_target; }

private:
    std::shared_ptr<T> m_target;
};

// A weak handle: to scene objects and components, which the scene owns, and to
// records held elsewhere (back pointers, links between rows). Tests false once its
// target is gone.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : m_target(target) {}
    Ref(std::weak_ptr<T> target) : m_target(std::move(target)) {}
    Ref(const Shared<T>& target) : m_target(target.Raw()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.Weak())
    {
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Shared<U>& other) : m_target(std::shared_ptr<T>(other.Raw()))
    {
    }

    Pinned<T> operator->() const { return Pinned<T>(Lock()); }
    explicit operator bool() const { return !m_target.expired(); }

    // A strong pointer for the length of a call, or throws when the target is gone.
    std::shared_ptr<T> Lock() const
    {
        auto target = m_target.lock();
        if (!target) {
            ThrowNullHandle(typeid(T));
        }
        return target;
    }
    std::shared_ptr<T> TryLock() const { return m_target.lock(); }
    const std::weak_ptr<T>& Weak() const { return m_target; }
    void Reset() { m_target.reset(); }

    // A handle of a more derived class, empty when the target is not one.
    template <class U> Ref<U> As() const { return Ref<U>(std::dynamic_pointer_cast<U>(m_target.lock())); }

    // Identity: two handles are equal when they name the same target, or when both are
    // empty (a destroyed target reads as empty).
    template <class U> bool operator==(const Ref<U>& other) const
    {
        return m_target.lock().get() == other.Weak().lock().get();
    }
    bool operator==(std::nullptr_t) const { return m_target.expired(); }

private:
    std::weak_ptr<T> m_target;
};

} // namespace engine
