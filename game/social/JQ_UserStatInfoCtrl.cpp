/*
 * Compares another player's character with the player's own in three sections: costume totals,
 * chemistry and base stats. ResetStatInfoCtrl stores the shown record; each section then reads it
 * from m_vUserDB and fetches the player's own record afresh through OwnCharacter. The sections
 * reuse the rows the layout supplies, hiding, filling or moving them, and size their backgrounds
 * to match. The chemistry section also decides where the base stat section sits. Scrolling returns
 * to the start one frame later, in a routine.
 */
#include "game/social/JQ_UserStatInfoCtrl.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeMaxStat.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_StatListRows.h"

ENGINE_DESCRIBE(JQ_UserStatInfoCtrl, FIELD(m_vGameObjCtrl), FIELD(m_vPanel), FIELD(m_vScrollView),
                FIELD(m_vTable), FIELD(m_vStatNames), FIELD(m_vStatValues), FIELD(m_vChemistryNames),
                FIELD(m_vChemistryValues), FIELD(m_vAverageRating), FIELD(m_vChemiCenterLine),
                FIELD(m_vStatCenterLine), FIELD(m_vStatBG), FIELD(m_vStatBGDeco), FIELD(m_vChemiAPObject),
                FIELD(m_vChemiDPObject), FIELD(m_vChemiSetObject), FIELD(m_vChemiLabelTransform),
                FIELD(m_vChemiLineSprite), FIELD(m_vChemiIcon), FIELD(m_vCostumeStatObject),
                FIELD(m_vChemiStatObject), FIELD(m_vBaseStatObject), FIELD(m_vUpArrowColor),
                FIELD(m_vCostumeStatNames), FIELD(m_vCostumeStatValues), FIELD(m_vCostumeStatMaxGaugeBasics),
                FIELD(m_vCostumeStatMaxGauges), FIELD(m_vCostumeStatMaximum),
                FIELD(m_vCostumeStatCompareArrows), FIELD(m_vCostumeStatBG), FIELD(m_vCostumeStatBGDeco),
                METHOD(Enable), METHOD(Close))

namespace {

// Rows 0 to 9 belong to the five elements, two rows each, and rows from 10 on to the set stats.
// ResetChemiInfo asks for 20 name labels before it writes anything, so the fixed element rows
// exist among the names.
constexpr int kChemiRowsMIN = 20;
constexpr int kChemiSetRow = 10;
constexpr int kElementCount = 5;
// Stat types 40 and above are not listed.
constexpr int kListedStatCount = 40;

using CostumeTotals = JQ_StatListRows::CostumeTotals;

// Null when the chart manager, the account or its character is missing. Callers then compare
// against zero or empty totals, so positive values are marked as higher.
Shared<JQ_CharacterDB> OwnCharacter()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

void SetText(const Ref<engine::Label>& vLabel, const std::string& strText)
{
    if (vLabel) {
        vLabel->SetText(strText);
    }
}

std::string Comma(std::int64_t lValue)
{
    return JQ_OBJBase::InsertComma(engine::ToText(lValue));
}

glm::vec3 LocalPositionOf(const Ref<engine::Object>& vObject)
{
    return vObject ? vObject->LocalPosition() : glm::vec3(0.0f);
}

// Copies the anchor's local position, so the object lands on the anchor only when the parents of
// both share the same placement. A null anchor sends it to the local origin.
void MoveTo(const Ref<engine::Object>& vObject, const Ref<engine::Object>& vAnchor)
{
    if (vObject) {
        vObject->SetLocalPosition(LocalPositionOf(vAnchor));
    }
}

// The costumes worn in a record's own gear set; none when the set is out of range.
const JQ_CharacterDB::SelectMap* SelectedCostumes(const Shared<JQ_CharacterDB>& vDB)
{
    if (!vDB) {
        return nullptr;
    }
    // The gear set's value is the index into the record's costume maps, so a value of 2 needs at
    // least three maps.
    const auto iSet = static_cast<std::size_t>(vDB->a_eGearSetID());
    return iSet < vDB->a_dicSelectCOSTUMEs().size() ? &vDB->a_dicSelectCOSTUMEs()[iSet] : nullptr;
}

// A stat absent from the set bonuses counts as 0, just like a missing record, which gives
// ResetArrow a plain number to compare in either case.
int ChemiSetValue(const Shared<JQ_CharacterDB>& vDB, JQ_StatType eStat)
{
    if (!vDB) {
        return 0;
    }
    const auto vFound = vDB->a_dicChemiSetSTATs().find(eStat);
    return vFound != vDB->a_dicChemiSetSTATs().end() ? vFound->second : 0;
}

} // namespace

Ref<engine::Localize> JQ_UserStatInfoCtrl::GetStatNames(int iIndex)
{
    return At(m_vStatNames, iIndex);
}

Ref<engine::Label> JQ_UserStatInfoCtrl::GetStatValues(int iIndex)
{
    return At(m_vStatValues, iIndex);
}

Ref<engine::Label> JQ_UserStatInfoCtrl::GetChemiNames(int iIndex)
{
    return At(m_vChemistryNames, iIndex);
}

Ref<engine::Label> JQ_UserStatInfoCtrl::GetChemiValues(int iIndex)
{
    return At(m_vChemistryValues, iIndex);
}

Ref<engine::Object> JQ_UserStatInfoCtrl::GetChemiIcon(int iIndex)
{
    return At(m_vChemiIcon, iIndex);
}

glm::vec4 JQ_UserStatInfoCtrl::GetColor(JQ_UserUpDownColorType eType)
{
    return JQ_StatListRows::ArrowColor(m_vUpArrowColor, eType);
}

void JQ_UserStatInfoCtrl::ResetStatInfoCtrl(Shared<JQ_CharacterDB> vDB)
{
    // The record is stored first because all three sections read it from m_vUserDB. The routine is
    // started last, so its repositioning works on rows that have already been shown, hidden and
    // moved.
    m_vUserDB = std::move(vDB);
    Enable();
    ResetCostumeInfo();
    ResetChemiInfo();
    ResetStatInfo();
    StartRoutine(ResetScrollview());
}

void JQ_UserStatInfoCtrl::Enable()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Enable();
    }
}

void JQ_UserStatInfoCtrl::Close()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Disable();
    }
}

// The arrow is the sprite on the value label's first child, so the order of children in the layout
// matters. A label with no children, or whose first child has no sprite, is left untouched.
void JQ_UserStatInfoCtrl::ResetArrow(const Ref<engine::Label>& vValue, int iShown, int iOwn)
{
    if (!vValue || vValue->GetObject()->Children().empty()) {
        return;
    }
    auto vChild = vValue->GetObject()->Children().front();
    auto vArrow = vChild ? vChild->GetComponent<engine::Sprite>() : nullptr;
    if (!vArrow) {
        return;
    }
    // Equal values hide the arrow. Rows are reused from one player to the next, so colour and
    // rotation are both set again whenever the arrow is shown.
    vChild->SetActive(iShown != iOwn);
    if (iShown == iOwn) {
        return;
    }
    // Shown 120 against own 100 gives the up colour and no rotation; 80 against 100 gives the down
    // colour and half a turn about z. The sprite must therefore point up when unrotated.
    const bool bUp = iShown > iOwn;
    vArrow->SetColor(GetColor(bUp ? JQ_UserUpDownColorType::up : JQ_UserUpDownColorType::down));
    vChild->SetLocalRotation(bUp ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                 : glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void JQ_UserStatInfoCtrl::ResetCostumeInfo()
{
    if (!m_vCostumeStatObject) {
        return;
    }
    // Switched on again here because an earlier record without costumes may have left the section
    // hidden.
    m_vCostumeStatObject->SetActive(true);
    const auto* dicShown = SelectedCostumes(m_vUserDB);
    const auto* dicOwn = SelectedCostumes(OwnCharacter());
    if (!dicShown || dicShown->empty()) {
        m_vCostumeStatObject->SetActive(false);
        return;
    }
    // Rows are hidden before filling, since this record may have fewer stats than the last one.
    // The fill loop only ever switches an arrow on, so this is also what keeps it hidden for equal
    // totals.
    for (int i = 0; i < static_cast<int>(m_vCostumeStatNames.size()); ++i) {
        SetActive(At(m_vCostumeStatNames, i), false);
        SetActive(At(m_vCostumeStatValues, i), false);
        SetActive(At(m_vCostumeStatMaxGaugeBasics, i), false);
        SetActive(At(m_vCostumeStatCompareArrows, i), false);
    }
    const CostumeTotals dicOwnSums = dicOwn ? JQ_StatListRows::SumCostumeStats(*dicOwn) : CostumeTotals();
    const CostumeTotals dicSums = JQ_StatListRows::SumCostumeStats(*dicShown);
    // The background starts at 70 and grows by 36 for each filled row: three stats give 178, and
    // the decoration then goes to y -188, 10 further down.
    int iHeight = 70;
    int j = 0;
    for (const auto& [eStat, vSum] : dicSums) {
        // Rows beyond the layout's are left out.
        if (j >= static_cast<int>(m_vCostumeStatNames.size())) {
            break;
        }
        auto vName = At(m_vCostumeStatNames, j);
        SetActive(vName, true);
        ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(eStat));
        SetActive(At(m_vCostumeStatValues, j), true);
        SetText(At(m_vCostumeStatValues, j),
                engine::Format(engine::Localization::Get("text_key_ui_format_wealth"), vSum.a_iTotalSTAT()));
        // A stat that the player's own costumes lack keeps this value, so without any own costumes
        // every row is marked up.
        auto eKind = JQ_UserUpDownColorType::up;
        if (const auto vOwn = dicOwnSums.find(eStat); vOwn != dicOwnSums.end()) {
            const int iOwn = vOwn->second.a_iTotalSTAT();
            eKind = vSum.a_iTotalSTAT() < iOwn    ? JQ_UserUpDownColorType::down
                    : vSum.a_iTotalSTAT() == iOwn ? JQ_UserUpDownColorType::same
                                                  : JQ_UserUpDownColorType::up;
        }
        SetActive(At(m_vCostumeStatMaxGaugeBasics, j), true);
        // A stat without a maximum counts as full.
        const float fFill = vSum.a_iMaximumSTAT() > 0
                                ? std::min(1.0f, static_cast<float>(vSum.a_iTotalSTAT()) /
                                                     static_cast<float>(vSum.a_iMaximumSTAT()))
                                : 1.0f;
        if (auto vGauge = At(m_vCostumeStatMaxGauges, j)) {
            vGauge->SetFillAmount(fFill);
        }
        // The percentage is cut, not rounded: 45 of 60 prints 75 and 199 of 200 prints 99. The
        // maximum text appears only when the total reaches or passes the maximum, or when the stat
        // has none.
        SetText(At(m_vCostumeStatMaximum, j),
                fFill < 1.0f ? engine::Format(engine::Localization::Get("text_key_ui_format_val_rate"),
                                              static_cast<int>(fFill * 100.0f))
                             : engine::Localization::Get("text_key_ui_max"));
        if (auto vArrow = At(m_vCostumeStatCompareArrows, j);
            vArrow && eKind != JQ_UserUpDownColorType::same) {
            vArrow->GetObject()->SetActive(true);
            vArrow->SetColor(GetColor(eKind));
            vArrow->SetFlip(eKind == JQ_UserUpDownColorType::down ? engine::Flip::Vertically
                                                                  : engine::Flip::Nothing);
        }
        iHeight += 36;
        ++j;
    }
    if (m_vCostumeStatBG) {
        m_vCostumeStatBG->SetHeight(iHeight);
    }
    if (m_vCostumeStatBGDeco) {
        auto vPOS = m_vCostumeStatBGDeco->GetObject()->LocalPosition();
        m_vCostumeStatBGDeco->GetObject()->SetLocalPosition(
            glm::vec3(vPOS.x, -static_cast<float>(iHeight) - 10.0f, vPOS.z));
    }
}

void JQ_UserStatInfoCtrl::ResetChemiInfo()
{
    // With too few name labels or no record the whole section, including the position of the base
    // stats, stays as it was last set.
    if (static_cast<int>(m_vChemistryNames.size()) < kChemiRowsMIN || !m_vUserDB) {
        return;
    }
    auto vOwn = OwnCharacter();
    int n = 0;
    // The counter is cast straight to the element type, so the listed elements must have the
    // values 0 to 4. Attack goes to row 2e and defence to row 2e + 1: element 3 uses rows 6 and 7.
    for (int e = 0; e < kElementCount; ++e) {
        const auto eElement = static_cast<JQ_ElementType>(e);
        const std::string strElement = engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement));
        int vValues[2] = {0, 0};
        for (int iSide = 0; iSide < 2; ++iSide) {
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
                // Placed after the text is set, because x is the label's width plus 20: a name 100
                // wide puts its icon at 120, level with the name.
                if (auto vIcon = GetChemiIcon(iRow)) {
                    vIcon->SetLocalPosition(glm::vec3(static_cast<float>(vName->Width()) + 20.0f,
                                                      vName->GetObject()->LocalPosition().y, 0.0f));
                }
            }
            m_vUserDB->UpdateSTATs();
            if (vOwn) {
                vOwn->UpdateSTATs();
            }
            vValues[iSide] = m_vUserDB->GetCharChemiElementSTAT(eStat, eElement);
            ResetArrow(vValue, vValues[iSide], vOwn ? vOwn->GetCharChemiElementSTAT(eStat, eElement) : 0);
            SetText(vValue, Comma(vValues[iSide]));
        }
        auto vAP = At(m_vChemiAPObject, e);
        auto vDP = At(m_vChemiDPObject, e);
        SetActive(vAP, vValues[0] != 0);
        SetActive(vDP, vValues[1] != 0);
        // Here n is the next free slot among the label anchors. An element with either value takes
        // two slots, even if the other half is hidden, which keeps attack on even slots and
        // defence on odd ones. If only elements 0 and 3 have values, they take slots 0 and 1, then
        // 2 and 3, leaving n at 4.
        if (vValues[0] != 0 || vValues[1] != 0) {
            MoveTo(vAP, At(m_vChemiLabelTransform, n));
            MoveTo(vDP, At(m_vChemiLabelTransform, n + 1));
            n += 2;
        }
    }
    const auto vSetStats = JQ_StatListRows::ListChemiSetStats(*m_vUserDB);
    int s = 0;
    // Row 10 shows the first listed set stat, row 11 the second, and so on; spare rows are hidden
    // and stats beyond the last row are left out. Each one takes a single slot, continuing from
    // the n the elements left behind.
    for (int r = kChemiSetRow; r < static_cast<int>(m_vChemistryNames.size()); ++r) {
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
        ResetArrow(vValue, iValue, ChemiSetValue(vOwn, eStat));
        SetText(vName, engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)));
        SetText(vValue, Comma(iValue));
        MoveTo(At(m_vChemiSetObject, s), At(m_vChemiLabelTransform, n));
        ++s;
        ++n;
    }
    n += n % 2;
    auto vFrame = At(m_vChemiLineSprite, 0);
    auto vUnder = At(m_vChemiLineSprite, 1);
    const int iFrame = (n / 2) * 35 + 70;
    if (vFrame) {
        vFrame->SetHeight(iFrame);
    }
    if (vUnder) {
        const float fFrame = vFrame ? static_cast<float>(vFrame->Height()) : static_cast<float>(iFrame);
        vUnder->GetObject()->SetLocalPosition(glm::vec3(0.0f, -fFrame - 10.0f, 0.0f));
    }
    if (m_vChemiCenterLine) {
        m_vChemiCenterLine->SetWidth((n / 2) * 35);
    }
    SetActive(m_vChemiStatObject, n != 0);
    if (!m_vBaseStatObject) {
        return;
    }
    // The base stats follow the chemistry block, 130 above its lower sprite, so a sprite at -185
    // puts them at -55. With no chemistry to show they take over the hidden block's own position.
    if (n != 0) {
        const float fY = vUnder ? vUnder->GetObject()->LocalPosition().y : 0.0f;
        m_vBaseStatObject->SetLocalPosition(glm::vec3(0.0f, fY + 130.0f, 0.0f));
    } else {
        m_vBaseStatObject->SetLocalPosition(LocalPositionOf(m_vChemiStatObject));
    }
}

void JQ_UserStatInfoCtrl::ResetStatInfo()
{
    if (m_vAverageRating && m_vUserDB && m_vUserDB->a_vAverageRating()) {
        m_vAverageRating->SetText(m_vUserDB->a_vAverageRating()->GetRatingText());
    }
    const int iRows = static_cast<int>(m_vStatNames.size());
    for (int i = 0; i < iRows; ++i) {
        SetActive(GetStatNames(i), false);
        SetActive(GetStatValues(i), false);
    }
    if (!m_vUserDB) {
        return;
    }
    auto vOwn = OwnCharacter();
    float fY = 0.0f;
    int z = 0;
    // Here t walks the stat types while t - z is the row to write. A zero value raises z, so the
    // next stat overwrites the same row: values 5, 0, 7 go to rows 0, 1 and 1. As z never exceeds
    // t, the row index stays between 0 and t.
    for (int t = 0; t < iRows && t < kListedStatCount; ++t) {
        const auto eStat = static_cast<JQ_StatType>(t);
        auto vName = GetStatNames(t - z);
        auto vValue = GetStatValues(t - z);
        SetActive(vName, true);
        SetActive(vValue, true);
        if (auto vParent = vName ? vName->GetObject()->Parent() : nullptr) {
            fY = vParent->LocalPosition().y;
        }
        // The arrow and the zero count below both use this raw value; only the printed text turns
        // a 1 into 0.
        const int iShown = m_vUserDB->GetShownSTAT(eStat);
        ResetArrow(vValue, iShown, vOwn ? vOwn->GetShownSTAT(eStat) : 0);
        // A stat of exactly 1 reads as none.
        const int iText = iShown == 1 ? 0 : iShown;
        ResetLocalizeKEY(vName, JQ_FormulaData::GetStatTypename(eStat));
        SetText(vValue, Comma(iText));
        if (iShown == 0) {
            ++z;
        }
    }
    // fY is the height of the last visited row's parent. For a negative y the sum gives its
    // distance below the origin: -300 yields -300 + 600 = 300, so the centre line is 370 long, the
    // background 405 high and the decoration at -415, 10 past the background's height.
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

engine::Routine JQ_UserStatInfoCtrl::ResetScrollview()
{
    // Everything after this runs on the next frame, once ResetStatInfoCtrl has finished its
    // changes to the rows.
    co_await engine::NextFrame();
    if (m_vPanel) {
        // The clip offset and the scroll view's own position are cleared together, so that an
        // offset scrolled to for the previous player does not carry over.
        m_vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (m_vScrollView) {
        m_vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        m_vScrollView->ResetPosition();
    }
    if (m_vTable) {
        m_vTable->Reposition();
    }
}
