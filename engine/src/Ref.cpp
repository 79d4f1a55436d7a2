#include "engine/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount; }

void Ref::release() {
    assert(referenceCount > 0);
    if (--referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects.push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others;
    // those land in the fresh vector and wait for the next drain.
    std::vector<Ref*> draining;
    draining.swap(objects);
    for (Ref* object : draining) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace engine
