#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object;
class Component;
class CopyContext;

// Copies an object tree: objects, components and their described fields, with every
// reference into the tree (objects, components, callback targets and arguments)
// pointing into the copy. The copy is live, detached, and has run no hooks yet.
class TemplateCopier {
public:
    static std::shared_ptr<Object> Copy(const Object& source);

private:
    using CopiedComponents = std::vector<std::pair<const Component*, std::shared_ptr<Component>>>;
    static std::shared_ptr<Object> CopyTree(const Object& source, CopyContext& context,
                                            CopiedComponents& components);
};

} // namespace engine
