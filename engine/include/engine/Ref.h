// Reference counting for engine objects.
//
// An object starts with one reference, owned by whoever called `new`.
// `autorelease` hands that reference to the pool, which releases it when the
// director drains the pool once per frame; by then a parent, a manager or a
// RefPtr has usually retained it. The static `create` of every node class
// allocates, initialises and autoreleases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    /// Deletes the object when the count reaches zero.
    void release();
    /// Queues one release for the next pool drain; returns this.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t referenceCount = 1;
};

/// The per-frame pool of pending releases (main thread only).
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void add(Ref* object);
    /// Releases every object added before the call; objects added while
    /// draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return objects.size(); }

private:
    std::vector<Ref*> objects;
};

/// Owning smart pointer: retains on copy, releases on destruction.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : ptr(p) { if (ptr) ptr->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr) {}
    RefPtr(RefPtr&& o) noexcept : ptr(std::exchange(o.ptr, nullptr)) {}
    ~RefPtr() { if (ptr) ptr->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(ptr, o.ptr); return *this; }

    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    bool operator==(const T* p) const { return ptr == p; }
    bool operator!=(const T* p) const { return ptr != p; }

private:
    T* ptr = nullptr;
};

/// The create pattern: new T, init(args...), autorelease; nullptr when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
