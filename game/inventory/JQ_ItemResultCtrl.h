#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Object;
class Sprite;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;

// The result popup of a growth step: the item before beside the item after, line by
// line, with differences and arrows where something changed.
class JQ_ItemResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemResultCtrl, JQ_SimpleComp)
public:
    enum class JQ_InfoTextType : std::uint8_t {
        rarity = 0,
        stat1 = 1,
        stat2 = 2,
        stat3 = 3,
        elemental = 4,
        option1 = 5,
        option2 = 6,
        option3 = 7,
        option4 = 8,
        skill = 9,
        skillimg = 10,
        newstat = 11,
        newoption = 12,
        count = 13,
    };
    enum class JQ_TransecendTextType : std::uint8_t {
        cur_maxlv = 0,
        cur_transcount = 1,
        after_maxlv = 2,
        after_transcount = 3,
        count = 4,
    };

    // Transcendence steps shown as the limit.
    static constexpr int m_iTranscendLimit = 10;

    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }
    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vAfterItem() const { return m_vAfterItem; }
    void a_vAfterItem(Shared<JQ_GearItem> vItem) { m_vAfterItem = std::move(vItem); }

    // Draws the result once both items and their rows exist; without the mix flag the
    // value, difference and arrow lines of grade, stats, element and options are hidden.
    void ResetINFO(bool bMixCheck);
    void ResetItemINFO();
    void ResetInfoTextSet();
    void ResetInfoValueSet();
    void ResetInfoAfterValueSet();
    void ResetInfoAddValueSet();
    void ResetInfoImageSet();
    void HideMixResultInfo(bool bActive);
    // Shows the rarity line with the item's grade name in the grade's colour.
    void ShowGrade(const Ref<engine::Object>& vRarity, const JQ_GearItem& vITEM);

    virtual Ref<engine::Object> GetTransecendText(JQ_TransecendTextType eType);
    virtual Ref<engine::Object> GetInfoText(JQ_InfoTextType eType);
    virtual Ref<engine::Object> GetInfoValue(JQ_InfoTextType eType);
    virtual Ref<engine::Object> GetInfoAfterValue(JQ_InfoTextType eType);
    virtual Ref<engine::Object> GetInfoAddValue(JQ_InfoTextType eType);
    virtual Ref<engine::Sprite> GetInfoImage(JQ_InfoTextType eType);
    virtual glm::vec4 GetItemOptionRateColor(int iTier);

private:
    Ref<engine::Object> m_vItemUI;
    Ref<engine::Label> m_vItemElementName;
    std::vector<Ref<engine::Object>> m_vTransecendTextSet;
    std::vector<Ref<engine::Object>> m_vInfoTextSet;
    std::vector<Ref<engine::Object>> m_vInfoValueSet;
    std::vector<Ref<engine::Object>> m_vInfoAfterValueSet;
    std::vector<Ref<engine::Object>> m_vInfoAddValueSet;
    std::vector<Ref<engine::Sprite>> m_vInfoImageSet;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vBeforeLock;
    std::vector<Ref<engine::Object>> m_vLock;
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vAfterItem;
};
