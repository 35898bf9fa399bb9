#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Shows the localized text of a key in the label on its object. It refreshes at once
// when set while active, else when its object becomes active, and whenever the
// language changes.
class Localize : public Component {
    ENGINE_CLASS(Localize, Component)
public:
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);

    // Reads the table again (the language switch sends this by name).
    void OnLocalize();

protected:
    void OnEnable() override;

private:
    std::string m_key;
};

} // namespace engine
