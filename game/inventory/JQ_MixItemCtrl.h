#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
} // namespace engine

class JQ_GearItem;
class JQ_MixItemResultCtrl;

// The mix panel of the inventory screen: the target, the one material picked from the
// list, the gold cost and a preview of the grade the mix makes.
class JQ_MixItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MixItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_InfoTextType : std::uint8_t {
        stat1_name = 0,
        stat2_name = 1,
        stat3_name = 2,
        curstat1_value = 3,
        curstat2_value = 4,
        curstat3_value = 5,
        afterstat1_value = 6,
        afterstat2_value = 7,
        afterstat3_value = 8,
        count = 9,
    };

    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vMatItem() const { return m_vMatItem; }
    void a_vMatItem(Shared<JQ_GearItem> vItem) { m_vMatItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vResultItem() const { return m_vResultItem; }
    bool a_bOnMatItem() const { return m_bOnMatItem; }
    void a_bOnMatItem(bool bOn) { m_bOnMatItem = bOn; }
    int a_iRequireGold() const { return m_iRequireGold; }
    int a_iOriginReinforce() const { return m_iOriginReinforce; }
    void a_iOriginReinforce(int iReinforce) { m_iOriginReinforce = iReinforce; }
    bool a_isCombine() const { return m_isCombine; }
    // The serial number of the item the last mix created; the mix reply writes it.
    static std::int64_t a_lResultNewSerialNo() { return m_lResultNewSerialNo; }
    static void a_lResultNewSerialNo(std::int64_t lValue) { m_lResultNewSerialNo = lValue; }

    // Redraws the panel for the target and the material state, with the cost and the
    // preview of the result grade.
    void ResetINFO();
    // Shows the material slot's option lines while a material is picked.
    void UpdateOptionLabel();
    // Hides the mix button and starts the mix animation; the animation's end calls
    // OnItemMixFinished.
    void OnItemMixStart();
    // Clears the material, fills the result view with the new item and shows the button.
    void OnItemMixFinished();

    virtual Ref<engine::Object> GetInfoTextSet(JQ_InfoTextType eType);

    // The hint's first value: the grade name in its colour; empty outside the grades.
    static std::string GetGradeText(int iGrade);
    // The hint's second value: the category of an equip part; empty for another part.
    static std::string GetCategoryText(int iEquipPart);

protected:
    void MoveMixItem();
    void SetResultPopup();

private:
    Ref<engine::Object> m_vItemUI;
    Ref<engine::Object> m_vMatItemUI;
    Ref<engine::Object> m_vResultItemUI;
    Ref<engine::Label> m_vItemName;
    Ref<engine::Label> m_vRequireGold;
    Ref<engine::Label> m_vMaterialMSG;
    std::vector<Ref<engine::Object>> m_vInfoTextSet;
    Ref<engine::Object> m_vMixBtn;
    Ref<engine::Object> m_vResult;
    Ref<engine::Object> m_vMixItem;
    Ref<JQ_MixItemResultCtrl> m_vMixResultCtrl;
    Ref<engine::Localize> m_vButtonNameKey;

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vMatItem;
    Shared<JQ_GearItem> m_vResultItem;
    bool m_bOnMatItem = false;
    int m_iRequireGold = 0;
    int m_iOriginReinforce = 0;
    bool m_isCombine = false;

private:
    static inline std::int64_t m_lResultNewSerialNo = 0;
};
