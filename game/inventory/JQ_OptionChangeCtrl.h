#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_IndexCtrl;
class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_OptionChangeResultCtrl;
class JQ_OptionChangeResultData;
enum class JQ_StatType : std::uint8_t;

// Which pick slot of the option-change panel an item sits in.
enum class JQ_OptionChangeDataType : std::uint8_t { base_item = 0, material_item = 1, all = 2 };

// The option-change panel of the inventory screen: one option of a material item moves
// onto a base item, for odin; the material is used up.
class JQ_OptionChangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OptionChangeCtrl, JQ_SimpleComp)
public:
    enum class JQ_OptionChangeLabelType : std::uint8_t {
        base_label = 0,
        material_label = 1,
        explain = 2,
        cost = 3,
        bubble_label = 4,
        success_floor_label = 5,
    };
    enum class JQ_OptionChangeOutlineType : std::uint8_t { base_outline = 0, material_outline = 1 };
    enum class JQ_OptionChangeSpriteType : std::uint8_t { bubble = 0 };

    JQ_OptionChangeCtrl();

    // Empties the panel.
    void Init();
    // Picks or unpicks the item of a list slot.
    void ResetItem(Ref<JQ_ItemCtrl> vCtrl);
    // Empties pick slot iIndex (0 base, 1 material) when it shows the item of vCtrl.
    void ResetPickItem(Ref<JQ_ItemCtrl> vCtrl, int iIndex);
    // The item of the base or material slot; none for an empty slot or `all`.
    Shared<JQ_ItemBase> GetItemINFO(JQ_OptionChangeDataType eType);
    // Option rows, by the row control's index.
    void OnClickBaseOption(Ref<JQ_IndexCtrl> vCtrl);
    void OnClickMaterialOption(Ref<JQ_IndexCtrl> vCtrl);
    // Confirms and starts the change.
    void OnClickStart();
    // Runs the server call; the confirmation box's OK.
    void StartAPI();
    // Keeps the server's answer and plays the material slot's animation.
    void MoveResult(int iResult, Shared<JQ_GearItem> vITEM);
    // Bound to the end of the material slot's animation.
    void OnUICamera();
    void ShowResult(Ref<JQ_OptionChangeResultCtrl> vCtrl);

    void ResetExplainLabel();
    void ResetOutline();
    void ResetBaseItemOptionLabel();
    void ResetMaterialItemOptionLabel();
    void ResetCost();
    // The preview bubble: the material option's value on the base item.
    void ResetAfterValue();
    // The same-stat lock: a base that has the material's stat must replace that option.
    void CheckAlreadyHaveOption();
    void ResetDefaultDATA(Ref<JQ_ItemCtrl> vCtrl);
    void ResetLabelAlpha(const std::vector<Ref<engine::Label>>& vLabels, float fAlpha);

    Ref<engine::Label> GetLabel(JQ_OptionChangeLabelType eType);
    Ref<engine::Sprite> GetSprite(JQ_OptionChangeSpriteType eType);
    Ref<engine::Object> GetOutline(JQ_OptionChangeOutlineType eType);
    // The colour of a rating tier; white when the panel has none for it.
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

    int a_iBaseSelectOption() const { return m_iBaseSelectOption; }
    int a_iMaterialSelectOption() const { return m_iMaterialSelectOption; }
    int a_iCost() const { return m_iCost; }
    bool a_bEnableOptionSelectCheck() const { return m_bEnableOptionSelectCheck; }
    const std::vector<JQ_StatType>& a_vBaseOption() const { return m_vBaseOption; }
    const std::vector<JQ_StatType>& a_vMaterialOption() const { return m_vMaterialOption; }
    const Shared<JQ_OptionChangeResultData>& a_vResultDATA() const { return m_vResultDATA; }
    void a_vResultDATA(Shared<JQ_OptionChangeResultData> vDATA);

private:
    // The eligibility checks; each failing one but the silent ones shows its box.
    bool GetCompareItemPart();
    bool GetCompareGradeState();
    bool GetEquipItemState();
    bool GetOptionCountState();
    // Whether the chosen rows leave no two options of one stat.
    bool GetEnableOptionState();
    void SetOptionLabel(const Shared<JQ_ItemBase>& vITEM, const std::vector<Ref<engine::Label>>& vName,
                        const std::vector<Ref<engine::Label>>& vValue, std::vector<JQ_StatType>& vList,
                        JQ_OptionChangeDataType eType);
    void ResetDefaultOptionLabel(const std::vector<Ref<engine::Label>>& vName,
                                 const std::vector<Ref<engine::Label>>& vValue);
    void MoveOutline(JQ_OptionChangeOutlineType eType, int iRow);
    void ShowCheckMessage(const std::string& strMSG);
    Shared<JQ_GearItem> BaseGear() const;
    Shared<JQ_GearItem> MaterialGear() const;

    int m_iBaseSelectOption = 0;
    int m_iMaterialSelectOption = 0;
    int m_iCost = 0;
    bool m_bEnableOptionSelectCheck = true;
    std::vector<JQ_StatType> m_vBaseOption;
    std::vector<JQ_StatType> m_vMaterialOption;
    Shared<JQ_OptionChangeResultData> m_vResultDATA;
    std::array<std::string, 8> m_strRatingKEYs;
    Ref<JQ_ItemCtrl> m_vBaseItem;
    Ref<JQ_ItemCtrl> m_vMaterialItem;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Sprite>> m_vSprite;
    std::vector<Ref<engine::Label>> m_vBaseName;
    std::vector<Ref<engine::Label>> m_vBaseValue;
    std::vector<Ref<engine::Label>> m_vMaterialName;
    std::vector<Ref<engine::Label>> m_vMaterialValue;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vOutline;
    std::vector<Ref<engine::Object>> m_vBaseOutlineTransform;
    std::vector<Ref<engine::Object>> m_vMaterialOutlineTransform;
};
