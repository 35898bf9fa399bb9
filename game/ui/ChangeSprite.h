#pragma once

#include <string>

#include "engine/scene/Component.h"

// Shows a sprite name (or the sprite name a text key gives) on its object's sprite a
// delay after the screen starts, then turns itself off.
class ChangeSprite : public engine::Component {
    ENGINE_CLASS(ChangeSprite, engine::Component)
public:
    virtual engine::Routine DoChange();

protected:
    void OnStart() override;

private:
    std::string m_strSprite;
    std::string m_strKey;
    float m_fDelay = 0.0f;
};
