#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The object layers a query looks at, by name. An empty mask looks at every layer.
struct LayerMask {
    std::vector<std::string> layers;

    static LayerMask Everything() { return {}; }
    static LayerMask Only(std::vector<std::string> names) { return LayerMask{std::move(names)}; }

    bool Contains(std::string_view layer) const
    {
        if (layers.empty()) {
            return true;
        }
        for (const auto& name : layers) {
            if (name == layer) {
                return true;
            }
        }
        return false;
    }
};

} // namespace engine
