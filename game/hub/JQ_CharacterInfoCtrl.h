#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Record.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_UserUpDownColorType.h"

namespace engine {
class Label;
class Localize;
class Panel;
class ProgressBar;
class ScrollView;
class Sprite;
class Table;
} // namespace engine

class JQ_CharacterDB;

// One chemistry value the panel shows: an element's attack or defence, or a set stat
// (element Count), with the label that shows it.
class JQ_CharacterChemiUpDownData : public engine::Record {
    ENGINE_CLASS(JQ_CharacterChemiUpDownData, engine::Record)
public:
    JQ_ElementType a_eElementType() const { return m_eElementType; }
    void a_eElementType(JQ_ElementType eValue) { m_eElementType = eValue; }
    JQ_StatType a_eStatType() const { return m_eStatType; }
    void a_eStatType(JQ_StatType eValue) { m_eStatType = eValue; }
    const Ref<engine::Label>& a_vLabel() const { return m_vLabel; }
    void a_vLabel(Ref<engine::Label> vLabel) { m_vLabel = std::move(vLabel); }
    int a_iValue() const { return m_iValue; }
    void a_iValue(int iValue) { m_iValue = iValue; }

private:
    JQ_ElementType m_eElementType = JQ_ElementType::Count;
    JQ_StatType m_eStatType = JQ_StatType::Count;
    Ref<engine::Label> m_vLabel;
    int m_iValue = 0;
};

// The scrollable panel with one character's information in full: nickname, level and
// experience, main stats, ratings, the stat list, the chemistry section and the
// costume stats; against another character it marks the differences with arrows. It
// only reads the records.
class JQ_CharacterInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CharacterInfoCtrl, JQ_SimpleComp)
public:
    // The account's selected character.
    void ResetCharacterInfo();
    // That character; the nickname stays.
    void ResetCharacterInfo(Shared<JQ_CharacterDB> vUserCharDB);
    // Arrows where vCharDB differs from the values shown.
    void ResetCompareInfoArrow(Shared<JQ_CharacterDB> vCharDB);
    void CloseInfoCtrl();
    void ShowCostumeSTAT(bool bShow) { m_bShowCostumeSTAT = bShow; }

    // The character shown: the one set, else the account's selected one.
    Shared<JQ_CharacterDB> a_vDB() const;
    Shared<JQ_CharacterDB> a_vBasicDB() const;

    // None when the array is missing or too short.
    virtual Ref<engine::Localize> GetStatusNames(int iIndex);
    virtual Ref<engine::Label> GetStatusValues(int iIndex);
    virtual Ref<engine::Label> GetChemiNames(int iIndex);
    virtual Ref<engine::Label> GetChemiValues(int iIndex);
    virtual Ref<engine::Object> GetChemiIcon(int iIndex);
    // White when the array is missing or too short.
    virtual glm::vec4 GetColor(JQ_UserUpDownColorType eType);

    const engine::OrderedMap<JQ_StatType, int>& a_StatComparevDic() const { return m_StatComparevDic; }
    const std::vector<Shared<JQ_CharacterChemiUpDownData>>& a_vChemiCompareList() const
    {
        return m_vChemiCompareList;
    }

private:
    void ResetAccountInfo();
    void ResetCharacterDetailInfo();
    void ResetStatInfo();
    void ResetChemiInfo();
    void ResetCostumeInfo();
    void ResetChemiInfoArrow(const Shared<JQ_CharacterDB>& vTargetCharDB,
                             const Shared<JQ_CharacterDB>& vMyCharDB);
    // Shows the arrow under a value label: up, or down turned half a turn; hidden when equal.
    void SetArrow(const Ref<engine::Label>& vLabel, bool bShow, bool bDown);
    engine::Routine ResetScrollView();

    Shared<JQ_CharacterDB> m_vSelectUserDB;
    engine::OrderedMap<JQ_StatType, int> m_StatComparevDic;
    std::vector<Shared<JQ_CharacterChemiUpDownData>> m_vChemiCompareList;
    bool m_bShowCostumeSTAT = false;
    Ref<engine::Label> m_vName;
    Ref<engine::Label> m_vLevel;
    Ref<engine::ProgressBar> m_vEXP;
    Ref<engine::Label> m_vEXPText;
    Ref<engine::Label> m_vAttack;
    Ref<engine::Label> m_vDefense;
    Ref<engine::Label> m_vHP;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Localize> m_vItemRating;
    std::vector<Ref<engine::Localize>> m_vStatusNames;
    std::vector<Ref<engine::Label>> m_vStatusValues;
    std::vector<Ref<engine::Label>> m_vChemiNames;
    std::vector<Ref<engine::Object>> m_vChemiIcon;
    std::vector<Ref<engine::Label>> m_vChemiValues;
    Ref<engine::Sprite> m_vChemiCenterLine;
    Ref<engine::Sprite> m_vStatCenterLine;
    Ref<engine::Sprite> m_vStatBG;
    Ref<engine::Sprite> m_vStatBGDeco;
    Ref<engine::Label> m_vAverageRating;
    std::vector<Ref<engine::Object>> m_vChemiAPObject;
    std::vector<Ref<engine::Object>> m_vChemiDPObject;
    std::vector<Ref<engine::Object>> m_vChemiSetObject;
    std::vector<Ref<engine::Object>> m_vChemiLabelTransform;
    std::vector<Ref<engine::Sprite>> m_vChemiLineSprite;
    std::vector<Ref<engine::Localize>> m_vCostumeStatNames;
    std::vector<Ref<engine::Label>> m_vCostumeStatValues;
    std::vector<Ref<engine::Object>> m_vCostumeStatMaxGaugeBasics;
    std::vector<Ref<engine::Sprite>> m_vCostumeStatMaxGauges;
    std::vector<Ref<engine::Label>> m_vCostumeStatMaximum;
    Ref<engine::Sprite> m_vCostumeStatBG;
    Ref<engine::Sprite> m_vCostumeStatBGDeco;
    Ref<engine::Object> m_vCostumeStatObject;
    Ref<engine::Object> m_vChemiStatObject;
    Ref<engine::Object> m_vBaseStatObject;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Table> m_vTable;
    std::vector<glm::vec4> m_vUpArrowColor;
    Ref<engine::Object> m_vUserItemInfo;
    Ref<engine::Label> m_vAncientBuffEffect;
};
