#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Sprite;
}

// How the sprite changer picks its next entry.
enum class JQ_ChangeSpriteType : std::uint8_t { Random = 0, AutoIndexing = 1 };

// One picture the changer can show: a sprite name, or a text key whose text is one.
struct JQ_ChangeSpriteProperty {
    ENGINE_STRUCT(JQ_ChangeSpriteProperty)
public:
    const std::string& a_strSpriteName() const { return m_strSpriteName; }
    void a_strSpriteName(std::string strName) { m_strSpriteName = std::move(strName); }
    const std::string& a_strSpriteNameKEY() const { return m_strSpriteNameKEY; }
    void a_strSpriteNameKEY(std::string strKEY) { m_strSpriteNameKEY = std::move(strKEY); }

private:
    std::string m_strSpriteName;
    std::string m_strSpriteNameKEY;
};

// Changes a sprite's picture to one of its entries, at random or one after another.
class JQ_ChangeSpriteCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChangeSpriteCtrl, JQ_SimpleComp)
public:
    // AutoIndexing advances once a call and then stays on the last entry.
    void DoChangeSprite();

    const Ref<engine::Sprite>& a_vSprite() const { return m_vSprite; }
    JQ_ChangeSpriteType a_eType() const { return m_eType; }
    void a_eType(JQ_ChangeSpriteType eType) { m_eType = eType; }
    std::vector<JQ_ChangeSpriteProperty>& a_vSpriteProperty() { return m_vSpriteProperty; }

private:
    Ref<engine::Sprite> m_vSprite;
    JQ_ChangeSpriteType m_eType = JQ_ChangeSpriteType::Random;
    int m_iSelectIndex = 0;
    std::vector<JQ_ChangeSpriteProperty> m_vSpriteProperty;
};

// The text of strKEY when the table has the key; empty otherwise.
std::string LocalizedSpriteName(const std::string& strKEY);
