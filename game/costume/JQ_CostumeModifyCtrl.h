#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/costume/JQ_CostumeModifyType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CostumeItem;
class JQ_ItemGradeData;

// The costume re-roll popup: a new set of applied parts or stats, kept or rolled back.
// A third mode shows a newly bought costume.
class JQ_CostumeModifyCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeModifyCtrl, JQ_SimpleComp)
public:
    static constexpr int m_iPART_COUNT = 10;
    static constexpr int m_iVALUE_COUNT = 3;
    using NewIDs = std::array<int, m_iVALUE_COUNT>;

    JQ_CostumeModifyCtrl();

    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM, JQ_CostumeModifyType eTYPE,
                   Shared<Callback> vCloseDelegate);
    JQ_CostumeModifyType eModifyType() const { return m_eModifyType; }

    // Template buttons.
    void ModifyByType();
    void OnRollBack();
    void Close();
    void OnOK();
    // The end of the reveal effects.
    void EndOfEffect();
    // The confirmation boxes' OK.
    void DoModify();
    void DoRollback();
    // The re-roll call's success, with the three new wire ids.
    void ModifyResponse(std::vector<int> iNew);

    // Refills the columns of the current mode.
    void ResetContents();

    const std::optional<NewIDs>& a_iNews() const { return m_iNews; }
    const Shared<JQ_CostumeItem>& a_vTemplateCostume() const { return m_vTemplateCostume; }
    const Shared<JQ_CostumeItem>& a_vRealCostume() const { return m_vRealCostume; }

private:
    // A working copy of the costume: its row, base values and stat types.
    static Shared<JQ_CostumeItem> CopyCostume(const Shared<JQ_CostumeItem>& vCostume);
    void MakeCopyCostumeDATA(const Shared<JQ_CostumeItem>& vCostume);
    void ResetCostumeIconSet(const Shared<JQ_CostumeItem>& vCostume);
    void ResetView();
    void ResetPartINFOs();
    void ResetStatINFOs();
    void ResetPurchaseResultINFOs();
    void ResetButtons();
    // The item-grade row of the template copy's grade; none without one.
    Shared<JQ_ItemGradeData> GradeRow() const;
    int ChangeCost(const JQ_ItemGradeData& vRow) const;
    // The odin-shortage box when the held odin is below the price; else the question
    // with vOK on its OK.
    void AskPrice(int iPrice, const std::string& strText, Shared<Callback> vOK);
    void SetUIInput(bool bEnable);
    // The sprite and name key of a part; empty outside the ten parts.
    std::string PartIconName(int iPart) const;
    std::string PartNameKey(int iPart) const;
    // Runs the re-roll call; on any refusal the display is drawn again as it was.
    engine::Routine RunModify();

    std::optional<NewIDs> m_iNews;
    Shared<Callback> m_vCloseDelegate;
    Ref<JQ_CharacterCtrl> m_vCharCTRL;
    Shared<JQ_CostumeItem> m_vTemplateCostume;
    Shared<JQ_CostumeItem> m_vRealCostume;
    JQ_CostumeModifyType m_eModifyType = JQ_CostumeModifyType::None;
    std::vector<Ref<engine::Object>> m_vViewByType;
    Ref<engine::Localize> m_vModifyTitle;
    Ref<engine::Localize> m_vCostumeName;
    Ref<engine::Sprite> m_vEquipSlot;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    std::vector<Ref<engine::Sprite>> m_vOldPartIcons;
    std::vector<Ref<engine::Sprite>> m_vNewPartIcons;
    std::vector<Ref<engine::Localize>> m_vOldPartNames;
    std::vector<Ref<engine::Localize>> m_vNewPartNames;
    std::vector<Ref<engine::Localize>> m_vOldStatNames;
    std::vector<Ref<engine::Localize>> m_vNewStatNames;
    std::vector<Ref<engine::Label>> m_vOldStatValues;
    std::vector<Ref<engine::Label>> m_vNewStatValues;
    Ref<engine::Localize> m_vModifyBtnName;
    std::vector<Ref<engine::Label>> m_vCost;
    std::vector<Ref<engine::Sprite>> m_vButtons;
    std::vector<Ref<engine::Object>> m_vPartQuestionMarks;
    std::vector<Ref<engine::Object>> m_vStatQuestionMarks;
    std::vector<Ref<engine::Object>> m_vPurchaseActionTrigger;
    std::vector<Ref<engine::Object>> m_vPartActionTrigger;
    std::vector<Ref<engine::Object>> m_vStatActionTrigger;
    std::vector<Ref<engine::Label>> m_vPurchaseStatVALUEs;
    std::vector<Ref<engine::Localize>> m_vPurchaseStatNAMEs;
    std::vector<Ref<engine::Sprite>> m_vPurchasePartICONs;
    std::vector<Ref<engine::Localize>> m_vPurchasePartNAMEs;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
    std::array<std::string, m_iPART_COUNT> m_strPartIconNames;
    std::array<std::string, m_iPART_COUNT> m_strPartName;
    // The values before the re-roll under way; they become the template copy only when
    // the re-roll succeeds, so a refused one leaves the last result undoable.
    Shared<JQ_CostumeItem> m_vBeforeCopy;
    // Set by the re-roll reply, so that a refused call can tell itself apart.
    bool m_bModifyAnswered = false;
};
