/*
 * Fills a panel with one character's numbers and can then mark how a second character differs.
 * Both ResetCharacterInfo forms choose the record behind a_vDB, rewrite the labels section by
 * section and, when the table is visible, reset the scroll position a frame later. While it fills
 * the stat list and the chemistry section, the code also records what it displayed in
 * m_StatComparevDic and m_vChemiCompareList. ResetCompareInfoArrow walks those two records, so it
 * needs a ResetCharacterInfo call before it.
 */
#include "game/hub/JQ_CharacterInfoCtrl.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeMaxStat.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_StatListRows.h"

ENGINE_DESCRIBE(JQ_CharacterChemiUpDownData)
ENGINE_DESCRIBE(JQ_CharacterInfoCtrl, FIELD(m_vName), FIELD(m_vLevel), FIELD(m_vEXP), FIELD(m_vEXPText),
                FIELD(m_vAttack), FIELD(m_vDefense), FIELD(m_vHP), FIELD(m_vPanel), FIELD(m_vItemRating),
                FIELD(m_vStatusNames), FIELD(m_vStatusValues), FIELD(m_vChemiNames), FIELD(m_vChemiIcon),
                FIELD(m_vChemiValues), FIELD(m_vChemiCenterLine), FIELD(m_vStatCenterLine), FIELD(m_vStatBG),
                FIELD(m_vStatBGDeco), FIELD(m_vAverageRating), FIELD(m_vChemiAPObject),
                FIELD(m_vChemiDPObject), FIELD(m_vChemiSetObject), FIELD(m_vChemiLabelTransform),
                FIELD(m_vChemiLineSprite), FIELD(m_vCostumeStatNames), FIELD(m_vCostumeStatValues),
                FIELD(m_vCostumeStatMaxGaugeBasics), FIELD(m_vCostumeStatMaxGauges),
                FIELD(m_vCostumeStatMaximum), FIELD(m_vCostumeStatBG), FIELD(m_vCostumeStatBGDeco),
                FIELD(m_vCostumeStatObject), FIELD(m_vChemiStatObject), FIELD(m_vBaseStatObject),
                FIELD(m_vScrollView), FIELD(m_vTable), FIELD(m_vUpArrowColor), FIELD(m_vUserItemInfo),
                FIELD(m_vAncientBuffEffect), METHOD(CloseInfoCtrl))

namespace {

// ResetChemiInfo wants at least this many name labels before it touches the section. Rows 0 to 9
// belong to the five elements, two each, and set stats start at kChemiSetRow.
constexpr int kChemiRowsMIN = 20;
constexpr int kChemiSetRow = 10;
constexpr int kElementCount = 5;
constexpr int kStatTypeCount = static_cast<int>(JQ_StatType::Count);

void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

void SetKey(const Ref<engine::Localize>& vName, const std::string& strKey)
{
    if (vName) {
        vName->SetKey(strKey);
    }
}

std::string Comma(std::int64_t lValue)
{
    return JQ_OBJBase::InsertComma(engine::ToText(lValue));
}

// A missing object counts as position zero, so callers can pass a slot lookup that found nothing.
glm::vec3 LocalPositionOf(const Ref<engine::Object>& vObject)
{
    return vObject ? vObject->LocalPosition() : glm::vec3(0.0f);
}

} // namespace

// The account's own character, whatever the panel shows; null while the chart manager or the
// account does not exist.
Shared<JQ_CharacterDB> JQ_CharacterInfoCtrl::a_vBasicDB() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

Shared<JQ_CharacterDB> JQ_CharacterInfoCtrl::a_vDB() const
{
    return m_vSelectUserDB ? m_vSelectUserDB : a_vBasicDB();
}

Ref<engine::Localize> JQ_CharacterInfoCtrl::GetStatusNames(int iIndex)
{
    return At(m_vStatusNames, iIndex);
}

Ref<engine::Label> JQ_CharacterInfoCtrl::GetStatusValues(int iIndex)
{
    return At(m_vStatusValues, iIndex);
}

Ref<engine::Label> JQ_CharacterInfoCtrl::GetChemiNames(int iIndex)
{
    return At(m_vChemiNames, iIndex);
}

Ref<engine::Label> JQ_CharacterInfoCtrl::GetChemiValues(int iIndex)
{
    return At(m_vChemiValues, iIndex);
}

Ref<engine::Object> JQ_CharacterInfoCtrl::GetChemiIcon(int iIndex)
{
    return At(m_vChemiIcon, iIndex);
}

glm::vec4 JQ_CharacterInfoCtrl::GetColor(JQ_UserUpDownColorType eType)
{
    return JQ_StatListRows::ArrowColor(m_vUpArrowColor, eType);
}

// Dropping m_vSelectUserDB first makes a_vDB fall back to the account's character for everything
// filled afterwards. The nickname comes from the account and is written on this path only.
void JQ_CharacterInfoCtrl::ResetCharacterInfo()
{
    m_vSelectUserDB = nullptr;
    ResetAccountInfo();
    ResetCharacterDetailInfo();
    if (m_vTable && m_vTable->GetObject()->IsActiveInHierarchy()) {
        StartRoutine(ResetScrollView());
    }
}

void JQ_CharacterInfoCtrl::ResetCharacterInfo(Shared<JQ_CharacterDB> vUserCharDB)
{
    m_vSelectUserDB = std::move(vUserCharDB);
    ResetCharacterDetailInfo();
    if (m_vTable && m_vTable->GetObject()->IsActiveInHierarchy()) {
        StartRoutine(ResetScrollView());
    }
}

void JQ_CharacterInfoCtrl::CloseInfoCtrl()
{
    SetActive(m_vUserItemInfo, true);
    GetObject()->SetActive(false);
}

void JQ_CharacterInfoCtrl::ResetAccountInfo()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (vAccount) {
        SetText(m_vName, vAccount->a_strNickName());
    }
}

// Fills the sections first and repositions the table last, because heights, positions and
// visibility have to be settled before the table lays them out. With no record it returns at once
// and the earlier text stays.
void JQ_CharacterInfoCtrl::ResetCharacterDetailInfo()
{
    auto vDB = a_vDB();
    if (!vDB) {
        return;
    }
    if (const auto& vRating = vDB->a_vAverageRating(); vRating && m_vAverageRating) {
        m_vAverageRating->SetText(vRating->GetRatingText());
    }
    SetText(m_vLevel, "Lv. " + engine::ToText(vDB->a_iLevel()));
    const std::int64_t lMaxEXP = vDB->a_lMaxEXP();
    // Whole percent, rounded down, multiplied first so the integer division does not lose it: 150
    // of 400 gives 15000 / 400 = 37. A maximum of zero or less gives 0 instead of a division by
    // zero. The bar takes the same number as 0.37, so bar and text agree.
    const std::int64_t lRate = lMaxEXP > 0 ? vDB->a_lLevelEXP() * 100 / lMaxEXP : 0;
    if (m_vEXP) {
        m_vEXP->SetValue(static_cast<float>(lRate) / 100.0f);
    }
    SetText(m_vEXPText, engine::Format(engine::Localization::Get("text_key_ui_format_val_rate"), lRate));
    SetText(m_vAttack, Comma(vDB->GetSTAT(JQ_StatType::AP)));
    SetText(m_vDefense, Comma(vDB->GetSTAT(JQ_StatType::DP)));
    SetText(m_vHP, Comma(vDB->GetMaxHP()));
    if (m_vItemRating) {
        const int iGrade = vDB->a_iItemRating();
        const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
        // Grades above imperishability share one text; the colour below is still looked up with
        // the raw grade.
        m_vItemRating->SetKey(iGrade > static_cast<int>(JQ_ItemGradeType::imperishability)
                                  ? "text_key_ui_inven_smith_menu_transcend"
                                  : JQ_ItemCtrl::GetGradeName(eGrade));
        if (auto vLabel = m_vItemRating->GetObject()->GetComponent<engine::Label>()) {
            vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(eGrade));
        }
    }
    ResetCostumeInfo();
    ResetChemiInfo();
    ResetStatInfo();
    if (m_vTable) {
        m_vTable->Reposition();
    }
}

// Packs the stats into consecutive rows in enum order. All rows are hidden first, because the
// number in use changes with the character, and m_StatComparevDic is emptied before the record is
// tested, so no values of an earlier character remain.
void JQ_CharacterInfoCtrl::ResetStatInfo()
{
    auto vDB = a_vDB();
    const int iRows = static_cast<int>(m_vStatusNames.size());
    for (int i = 0; i < iRows; ++i) {
        SetActive(GetStatusNames(i), false);
        SetActive(GetStatusValues(i), false);
    }
    m_StatComparevDic.clear();
    if (!vDB) {
        return;
    }
    int iSkipped = 0;
    int iLastRow = -1;
    for (int t = 0; t < iRows && t < kStatTypeCount; ++t) {
        const auto eStat = static_cast<JQ_StatType>(t);
        // A zero does not use up its row: iSkipped grows after it, and the next type lands on the
        // same row and overwrites it. With values 50, 0, 30 for types 0, 1, 2 the rows are 0, 1
        // and 2 - 1 = 1, so the 30 replaces the zero.
        const int iRow = t - iSkipped;
        auto vName = GetStatusNames(iRow);
        auto vValue = GetStatusValues(iRow);
        SetActive(vName, true);
        SetActive(vValue, true);
        const int iValue = vDB->GetShownSTAT(eStat);
        SetKey(vName, JQ_FormulaData::GetStatTypename(eStat));
        SetText(vValue, Comma(iValue));
        // Zeros are recorded as well; ResetCompareInfoArrow skips them to stay in step with the
        // packed rows.
        m_StatComparevDic.insert_or_assign(eStat, iValue);
        iLastRow = iRow;
        if (iValue == 0) {
            ++iSkipped;
        }
    }
    // The frame graphics follow the last row filled, through the object that holds its name label.
    auto vLastName = GetStatusNames(iLastRow);
    auto vParent = vLastName ? vLastName->GetObject()->Parent() : nullptr;
    if (!vParent) {
        return;
    }
    const float fY = vParent->LocalPosition().y;
    // For a row below the origin this is its distance from it: y = -200 gives -200 + 400 = 200, so
    // the centre line gets 270, the background 305, and the decoration sits at -315.
    const int iSpan = static_cast<int>(fY) + static_cast<int>(std::fabs(2.0f * fY));
    if (m_vStatCenterLine) {
        m_vStatCenterLine->SetWidth(iSpan + 70);
    }
    if (m_vStatBG) {
        m_vStatBG->SetHeight(iSpan + 105);
    }
    if (m_vStatBGDeco) {
        auto vPOS = m_vStatBGDeco->GetObject()->LocalPosition();
        m_vStatBGDeco->GetObject()->SetLocalPosition(glm::vec3(vPOS.x, fY - 115.0f, vPOS.z));
    }
}

// Works in three stages that share the slot counter iSlot: a fixed pair of label rows per element,
// then the set stats, then the frame sized from the slots used. Each value on display is also
// stored with its label in m_vChemiCompareList for the arrows. Too few name labels or no record
// leaves the section as it was.
void JQ_CharacterInfoCtrl::ResetChemiInfo()
{
    auto vDB = a_vDB();
    if (static_cast<int>(m_vChemiNames.size()) < kChemiRowsMIN || !vDB) {
        return;
    }
    m_vChemiCompareList.clear();
    const bool bComplete = vDB->AncientForceCheck(vDB);
    if (m_vAncientBuffEffect) {
        m_vAncientBuffEffect->GetObject()->SetActive(bComplete);
        if (bComplete) {
            m_vAncientBuffEffect->SetText(
                engine::Format(engine::Localization::Get("text_key_ui_ancient_force_additional_info"),
                               engine::ToText(JQ_FormulaData::GetChemiStatByAncientForce(0))));
        }
    }
    auto AddRecord = [this](JQ_ElementType eElement, JQ_StatType eStat, Ref<engine::Label> vLabel,
                            int iValue) {
        auto vRecord = Shared<JQ_CharacterChemiUpDownData>::Make();
        vRecord->a_eElementType(eElement);
        vRecord->a_eStatType(eStat);
        vRecord->a_vLabel(std::move(vLabel));
        vRecord->a_iValue(iValue);
        m_vChemiCompareList.push_back(std::move(vRecord));
    };
    int iSlot = 0;
    for (int e = 0; e < kElementCount; ++e) {
        const auto eElement = static_cast<JQ_ElementType>(e);
        const auto vColor = JQ_ItemCtrl::GetElementTypeColor(eElement);
        const std::string strElement = engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement));
        int vValues[2] = {0, 0};
        for (int iSide = 0; iSide < 2; ++iSide) {
            // Attack is on the even row and defence on the odd one: element 3 fills rows 6 and 7.
            const int iRow = 2 * e + iSide;
            const auto eStat = iSide == 0 ? JQ_StatType::ElementAP : JQ_StatType::ElementDP;
            auto vName = GetChemiNames(iRow);
            auto vValue = GetChemiValues(iRow);
            SetActive(vName, true);
            SetActive(vValue, true);
            if (vName) {
                vName->SetText(strElement + " " +
                               engine::Localization::Get(iSide == 0 ? "text_key_ui_inven_attack"
                                                                    : "text_key_ui_inven_def"));
                vName->SetColor(vColor);
                // The icon is placed 20 past the label's width, so this has to come after the text
                // is set.
                if (auto vIcon = GetChemiIcon(iRow)) {
                    vIcon->SetLocalPosition(glm::vec3(static_cast<float>(vName->Width()) + 20.0f,
                                                      vName->GetObject()->LocalPosition().y, 0.0f));
                }
            }
            vValues[iSide] = vDB->GetCharChemiElementSTAT(eStat, eElement);
            SetText(vValue, Comma(vValues[iSide]));
            if (vValue) {
                vValue->SetColor(vColor);
            }
        }
        auto vAP = At(m_vChemiAPObject, e);
        auto vDP = At(m_vChemiDPObject, e);
        SetActive(vAP, vValues[0] != 0);
        SetActive(vDP, vValues[1] != 0);
        if (vValues[0] != 0) {
            AddRecord(eElement, JQ_StatType::ElementAP, GetChemiValues(2 * e), vValues[0]);
        }
        if (vValues[1] != 0) {
            AddRecord(eElement, JQ_StatType::ElementDP, GetChemiValues(2 * e + 1), vValues[1]);
        }
        // An element with either value takes two slots, even when one of its two objects is
        // hidden, so attack stays on even slots and defence on odd ones. An element with neither
        // takes none and later ones move up: if only elements 1 and 3 have values, they get slots
        // 0 and 1, then 2 and 3.
        if (vValues[0] != 0 || vValues[1] != 0) {
            if (vAP) {
                vAP->SetLocalPosition(LocalPositionOf(At(m_vChemiLabelTransform, iSlot)));
            }
            if (vDP) {
                vDP->SetLocalPosition(LocalPositionOf(At(m_vChemiLabelTransform, iSlot + 1)));
            }
            // Placed again for each element shown, so the last one decides: 35 below the first
            // slot after its pair.
            if (m_vAncientBuffEffect) {
                const float fY = LocalPositionOf(At(m_vChemiLabelTransform, iSlot + 2)).y;
                m_vAncientBuffEffect->GetObject()->SetLocalPosition(glm::vec3(0.0f, fY - 35.0f, 0.0f));
            }
            iSlot += 2;
        }
    }
    // Set stats take one slot each from where the elements ended, while their label rows start at
    // 10 in any case. Rows beyond the list are hidden, which clears those left by a character with
    // more set stats.
    const auto vSetStats = JQ_StatListRows::ListChemiSetStats(*vDB);
    for (int r = kChemiSetRow; r < static_cast<int>(m_vChemiNames.size()); ++r) {
        auto vName = GetChemiNames(r);
        auto vValue = GetChemiValues(r);
        const auto iListed = static_cast<std::size_t>(r - kChemiSetRow);
        if (iListed >= vSetStats.size()) {
            SetActive(vName, false);
            SetActive(vValue, false);
            continue;
        }
        const auto& [eStat, iValue] = vSetStats[iListed];
        SetActive(vName, true);
        SetActive(vValue, true);
        SetText(vName, engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)));
        SetText(vValue, Comma(iValue));
        AddRecord(JQ_ElementType::Count, eStat, vValue, iValue);
        if (auto vSet = At(m_vChemiSetObject, r - kChemiSetRow)) {
            vSet->SetLocalPosition(LocalPositionOf(At(m_vChemiLabelTransform, iSlot)));
        }
        ++iSlot;
    }
    const int n = iSlot + iSlot % 2;
    const int h = (n / 2) * 35;
    const bool bBuffShown = m_vAncientBuffEffect && m_vAncientBuffEffect->GetObject()->IsActiveSelf();
    const int iFrame = bBuffShown ? h + 105 : h + 70;
    auto vFrame = At(m_vChemiLineSprite, 0);
    auto vUnder = At(m_vChemiLineSprite, 1);
    if (vFrame) {
        vFrame->SetHeight(iFrame);
    }
    if (vUnder) {
        vUnder->GetObject()->SetLocalPosition(glm::vec3(0.0f, -10.0f - static_cast<float>(iFrame), 0.0f));
    }
    if (m_vChemiCenterLine) {
        m_vChemiCenterLine->SetWidth(h);
    }
    SetActive(m_vChemiStatObject, n != 0);
    // The base stats move with the end of the chemistry section: with the lower sprite at -185
    // they land at -55. When no slot is used they take the place of the hidden section.
    if (m_vBaseStatObject) {
        if (n != 0) {
            const float fY = vUnder ? vUnder->GetObject()->LocalPosition().y : 0.0f;
            m_vBaseStatObject->SetLocalPosition(glm::vec3(0.0f, fY + 130.0f, 0.0f));
        } else {
            m_vBaseStatObject->SetLocalPosition(LocalPositionOf(m_vChemiStatObject));
        }
    }
}

// Shows the summed costume stats of the gear set in use, or hides the section when it is switched
// off, the set index is outside the array or the set is empty. m_bShowCostumeSTAT starts false and
// is read here only, so ShowCostumeSTAT has to be called before the reset that should show the
// section.
void JQ_CharacterInfoCtrl::ResetCostumeInfo()
{
    if (!m_vCostumeStatObject) {
        return;
    }
    m_vCostumeStatObject->SetActive(true);
    auto vDB = a_vDB();
    const auto iSet = vDB ? static_cast<std::size_t>(vDB->a_eGearSetID()) : 0;
    if (!vDB || iSet >= vDB->a_dicSelectCOSTUMEs().size() || !m_bShowCostumeSTAT ||
        vDB->a_dicSelectCOSTUMEs()[iSet].empty()) {
        m_vCostumeStatObject->SetActive(false);
        return;
    }
    for (std::size_t i = 0; i < m_vCostumeStatNames.size(); ++i) {
        const int iRow = static_cast<int>(i);
        SetActive(At(m_vCostumeStatNames, iRow), false);
        SetActive(At(m_vCostumeStatValues, iRow), false);
        SetActive(At(m_vCostumeStatMaxGaugeBasics, iRow), false);
    }
    const auto dicSums = JQ_StatListRows::SumCostumeStats(vDB->a_dicSelectCOSTUMEs()[iSet]);
    int iHeight = 70;
    int j = 0;
    for (const auto& [eStat, vSum] : dicSums) {
        SetActive(At(m_vCostumeStatNames, j), true);
        SetActive(At(m_vCostumeStatValues, j), true);
        SetActive(At(m_vCostumeStatMaxGaugeBasics, j), true);
        SetKey(At(m_vCostumeStatNames, j), JQ_FormulaData::GetStatTypename(eStat));
        SetText(At(m_vCostumeStatValues, j),
                engine::Format(engine::Localization::Get("text_key_ui_format_wealth"), vSum.a_iTotalSTAT()));
        // The ratio is capped at 1, and a stat without a maximum counts as full, which also avoids
        // a division by zero. 45 of 60 gives 0.75: a gauge three quarters full and the number 75.
        const float fRatio = vSum.a_iMaximumSTAT() > 0
                                 ? std::min(1.0f, static_cast<float>(vSum.a_iTotalSTAT()) /
                                                      static_cast<float>(vSum.a_iMaximumSTAT()))
                                 : 1.0f;
        if (auto vGauge = At(m_vCostumeStatMaxGauges, j)) {
            vGauge->SetFillAmount(fRatio);
        }
        SetText(At(m_vCostumeStatMaximum, j),
                fRatio < 1.0f ? engine::Format(engine::Localization::Get("text_key_ui_format_val_rate"),
                                               static_cast<int>(fRatio * 100.0f))
                              : engine::Localization::Get("text_key_ui_max"));
        // The background starts at 70 and gains 36 a row: three stats make 178 and put the
        // decoration at -188.
        iHeight += 36;
        ++j;
    }
    if (m_vCostumeStatBG) {
        m_vCostumeStatBG->SetHeight(iHeight);
    }
    if (m_vCostumeStatBGDeco) {
        auto vPOS = m_vCostumeStatBGDeco->GetObject()->LocalPosition();
        m_vCostumeStatBGDeco->GetObject()->SetLocalPosition(
            glm::vec3(vPOS.x, -10.0f - static_cast<float>(iHeight), vPOS.z));
    }
}

// The arrow is the first child of the value label and must carry a Sprite; a label without one is
// left alone. Hiding returns early, so colour and rotation are set only for an arrow that is
// shown.
void JQ_CharacterInfoCtrl::SetArrow(const Ref<engine::Label>& vLabel, bool bShow, bool bDown)
{
    if (!vLabel || vLabel->GetObject()->Children().empty()) {
        return;
    }
    auto vChild = vLabel->GetObject()->Children().front();
    auto vArrow = vChild ? vChild->GetComponent<engine::Sprite>() : nullptr;
    if (!vArrow) {
        return;
    }
    vChild->SetActive(bShow);
    if (!bShow) {
        return;
    }
    vArrow->SetColor(GetColor(bDown ? JQ_UserUpDownColorType::down : JQ_UserUpDownColorType::up));
    // Set in both cases, because the same arrow object may still be turned from an earlier
    // comparison.
    vChild->SetRotation(bDown ? glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f))
                              : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// Pairs the recorded stats with the visible value labels by position, since the stat record holds
// no labels. The arrow points down where the other character's number is higher than the one
// shown: 120 shown against 150 gives down, against 100 up, against 120 none.
void JQ_CharacterInfoCtrl::ResetCompareInfoArrow(Shared<JQ_CharacterDB> vCharDB)
{
    auto vMine = a_vBasicDB();
    if (!vCharDB || !vMine) {
        return;
    }
    std::vector<Ref<engine::Label>> vRows;
    for (const auto& vValue : m_vStatusValues) {
        if (vValue && vValue->GetObject()->IsActiveSelf()) {
            vRows.push_back(vValue);
        }
    }
    std::size_t iNext = 0;
    // The pairing holds because the map is walked in stat order, the order in which ResetStatInfo
    // filled the rows. A zero is passed over without taking a label, as its row went to the next
    // stat.
    for (const auto& [eStat, iShown] : m_StatComparevDic) {
        if (iShown == 0) {
            continue;
        }
        if (iNext >= vRows.size()) {
            break;
        }
        const int iOther = vCharDB->GetShownSTAT(eStat);
        SetArrow(vRows[iNext++], iShown != iOther, iShown < iOther);
    }
    ResetChemiInfoArrow(vCharDB, vMine);
}

// Reads both characters afresh for each chemistry value on display instead of using the number
// stored with it, and points down where the target has more. A value that the panel does not list
// gets no arrow, even if the target has it.
void JQ_CharacterInfoCtrl::ResetChemiInfoArrow(const Shared<JQ_CharacterDB>& vTargetCharDB,
                                               const Shared<JQ_CharacterDB>& vMyCharDB)
{
    // A set stat missing from a character's map counts as 0, so it can still be compared.
    auto SetStat = [](const Shared<JQ_CharacterDB>& vDB, JQ_StatType eStat) {
        const auto vFound = vDB->a_dicChemiSetSTATs().find(eStat);
        return vFound != vDB->a_dicChemiSetSTATs().end() ? vFound->second : 0;
    };
    for (const auto& vRecord : m_vChemiCompareList) {
        if (!vRecord) {
            continue;
        }
        int iTarget = 0;
        int iMine = 0;
        if (vRecord->a_eElementType() == JQ_ElementType::Count) {
            iTarget = SetStat(vTargetCharDB, vRecord->a_eStatType());
            iMine = SetStat(vMyCharDB, vRecord->a_eStatType());
        } else {
            iTarget =
                vTargetCharDB->GetCharChemiElementSTAT(vRecord->a_eStatType(), vRecord->a_eElementType());
            iMine = vMyCharDB->GetCharChemiElementSTAT(vRecord->a_eStatType(), vRecord->a_eElementType());
        }
        SetArrow(vRecord->a_vLabel(), iMine != iTarget, iTarget > iMine);
    }
}

// Waits a frame before it moves anything, so the reset comes after the layout work of the call
// that started it.
engine::Routine JQ_CharacterInfoCtrl::ResetScrollView()
{
    co_await engine::NextFrame();
    if (m_vPanel) {
        m_vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        m_vScrollView->ResetPosition();
    }
}
