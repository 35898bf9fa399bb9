#pragma once

#include "engine/scene/Reflect.h"

namespace engine {

// Base of shared records (rows, items, skills, callbacks): held through Shared<T>,
// linked back through Ref<T>, compared by identity. The registry answers "is a" for
// them, which is how a callback slot or a generic getter tests a record's class.
class Record : public std::enable_shared_from_this<Record> {
    ENGINE_ROOT_CLASS(Record)
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    // This record as a handle of its own class (or a base of it).
    template <class T> Shared<T> SelfAs()
    {
        return Shared<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }
};

} // namespace engine
