/*
 * Plays a slot-machine roll over the labels and the collection screen, then puts the bought gear's
 * set on show. Init supplies the screen and the gear, and ResetChangeRollingState starts the roll
 * that OnFrame drives. Each step writes a random category, group and set into the screen's own
 * selection and redraws it, so the screen is shared state that the last step must overwrite.
 * ResetFinal does that by looking up the gear's group row.
 */
#include "game/inventory/JQ_ChemiPackageResultCtrl.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Util.h"
#include "game/inventory/JQ_ItemAtlasUI.h"

ENGINE_DESCRIBE(JQ_ChemiPackageResultCtrl, FIELD(m_vBack), FIELD(m_vCategoryLabel), FIELD(m_vGroupLabel),
                FIELD(m_vSetLabel), FIELD(m_fMaxDelay), FIELD(m_fMaxTime))

namespace {

std::string TwoDigits(int iValue)
{
    return (iValue < 10 ? "0" : "") + std::to_string(iValue);
}

// Both numbers are padded to two digits; a format without {1} simply doesn't use the second, as
// with the category and set keys.
std::string Key(const char* strFormat, int iFirst, int iSecond)
{
    return engine::Format(strFormat, {TwoDigits(iFirst), TwoDigits(iSecond)});
}

} // namespace

// Builds 4 category, 20 group and 10 set keys. Groups are stored category by category: category 2,
// group 3 is text_key_item_group_02_03 at index 1 * 5 + 2 = 7.
JQ_ChemiPackageResultCtrl::JQ_ChemiPackageResultCtrl()
{
    for (int c = 1; c <= 4; ++c) {
        m_vCategoryKey.push_back(Key("text_key_item_category_{0}", c, 0));
        for (int g = 1; g <= 5; ++g) {
            m_strGroupKey.push_back(Key("text_key_item_group_{0}_{1}", c, g));
        }
    }
    for (int s = 1; s <= 10; ++s) {
        m_strSetKey.push_back(Key("text_key_ui_item_elementkey_{0}", s, 0));
    }
}

void JQ_ChemiPackageResultCtrl::Init(Ref<JQ_ItemAtlasUI> vUI, Shared<JQ_GearItem> vGearItem)
{
    if (!vUI || !vGearItem) {
        return;
    }
    m_vParentScene = std::move(vUI);
    m_vResultGear = std::move(vGearItem);
}

void JQ_ChemiPackageResultCtrl::ResetChangeRollingState()
{
    m_bRolling = true;
}

// A step happens once the time since the last one reaches m_fMaxDelay, and each step lengthens
// that delay by the current frame's time, which slows the roll. With the defaults and frames of
// 0.02 s, the first step comes on frame 3 (0.06 >= 0.05), the next 4 frames later (0.08 >= 0.07),
// and the 23rd step lifts the delay to 0.51, past 0.5, and is the last.
void JQ_ChemiPackageResultCtrl::OnFrame()
{
    if (!m_bRolling) {
        return;
    }
    const float fDelta = engine::Time::Delta();
    m_fTime += fDelta;
    if (m_fTime < m_fMaxDelay) {
        return;
    }
    m_fMaxDelay += fDelta;
    const bool bLast = m_fMaxDelay > m_fMaxTime;
    if (bLast) {
        ResetEnd();
    }
    m_fTime = 0.0f;
    RollingLocalize();
    RollingCharacter();
    // The window is its own owner: once the roll stops it shows what was bought.
    if (bLast) {
        ResetFinal();
    }
}

// The range includes iCount, so the list has iCount + 1 entries; RollRow relies on the extra 0.
std::vector<int> JQ_ChemiPackageResultCtrl::ResetList(int iCount)
{
    std::vector<int> vList;
    for (int i = 0; i <= iCount; ++i) {
        vList.push_back(i);
    }
    return vList;
}

// Picks are one-based with 0 as a blank: with 4 keys the candidates are 0 to 4, where 4 sets the
// key at index 3 and 0 leaves the label as it was.
void JQ_ChemiPackageResultCtrl::RollRow(const std::vector<Ref<engine::Localize>>& vLabels,
                                        const std::vector<std::string>& vKeys)
{
    const auto vPicks =
        JQ_Util::Pick(ResetList(static_cast<int>(vKeys.size())), static_cast<int>(vLabels.size()));
    for (std::size_t i = 0; i < vLabels.size() && i < vPicks.size(); ++i) {
        const int iKey = vPicks[i] - 1;
        if (vLabels[i] && iKey >= 0 && iKey < static_cast<int>(vKeys.size())) {
            vLabels[i]->SetKey(vKeys[static_cast<std::size_t>(iKey)]);
        }
    }
}

void JQ_ChemiPackageResultCtrl::RollingLocalize()
{
    RollRow(m_vCategoryLabel, m_vCategoryKey);
    RollRow(m_vGroupLabel, m_strGroupKey);
    RollRow(m_vSetLabel, m_strSetKey);
}

void JQ_ChemiPackageResultCtrl::RollingCharacter()
{
    auto vUI = m_vParentScene.TryLock();
    if (!vUI) {
        return;
    }
    // Its own generator, so the roll leaves the shared sequence alone.
    engine::Random vRandom;
    const int iCategory = vRandom.Next(1, m_iMaxCategory);
    // The group shares its upper bound with the category, so changing m_iMaxCategory alters both
    // draws.
    const int iGroup = vRandom.Next(0, m_iMaxCategory);
    const int iSet = vRandom.Next(0, m_iMaxSet);
    vUI->a_eCurrentSelectCategory(static_cast<JQ_InfluenceType>(iCategory));
    vUI->a_iCurrentSelectGroup(iGroup);
    vUI->a_iCurrentSelectSet(iSet);
    ResetChangeInfo();
}

// Redraws from the selection held by the screen, so callers set category, group and set first.
void JQ_ChemiPackageResultCtrl::ResetChangeInfo()
{
    auto vUI = m_vParentScene.TryLock();
    if (!vUI) {
        return;
    }
    vUI->ResetCategoryLocalize();
    vUI->ResetGroupInfo();
    vUI->ResetSetInfo();
    vUI->GetUseItem();
    vUI->EquipItem();
}

void JQ_ChemiPackageResultCtrl::ResetEnd()
{
    if (m_vBack) {
        m_vBack->SetActive(true);
    }
    m_bRolling = false;
}

// When the screen, the gear or its item row is gone, or no group row matches, the screen stays on
// the last random step.
void JQ_ChemiPackageResultCtrl::ResetFinal()
{
    auto vUI = m_vParentScene.TryLock();
    auto vRow = m_vResultGear ? m_vResultGear->a_vItemData() : nullptr;
    if (!vUI || !vRow) {
        return;
    }
    const JQ_ElementType eElement = m_vResultGear->GetElementType(false, nullptr);
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    const int iCategories = static_cast<int>(dicCategory.size());
    for (int c = 0; c < iCategories; ++c) {
        const auto eCategory = static_cast<JQ_InfluenceType>(c);
        // Category keys are tried as 0 to size - 1; find passes over a gap without adding an
        // entry.
        auto vFound = dicCategory.find(eCategory);
        if (vFound == dicCategory.end()) {
            continue;
        }
        const auto& vList = vFound->second;
        // The screen counts groups per class as its list over the classes; a position is
        // taken inside its class's block, whichever class is on show.
        const int iGroups = static_cast<int>(vList.size()) / JQ_ItemAtlasUI::m_iCharacterClassCount;
        // The group id alone doesn't settle the match: class code and element must agree as well.
        for (std::size_t i = 0; i < vList.size(); ++i) {
            const auto& vGroup = vList[i];
            if (!vGroup || vGroup->a_iID() != vRow->a_iSetGroup() ||
                vGroup->a_iClassCode() != vRow->a_iClassCode() || vGroup->a_eElement() != eElement) {
                continue;
            }
            vUI->a_eCurrentSelectCategory(eCategory);
            // The modulo turns a position in the whole list into one within its class block: with
            // 5 groups per class, row 7 becomes group 2. The check avoids a division by zero when
            // the list has fewer rows than there are classes.
            vUI->a_iCurrentSelectGroup(iGroups > 0 ? static_cast<int>(i) % iGroups : 0);
            vUI->a_iCurrentSelectSet(vRow->a_btSetID());
            ResetChangeInfo();
            vUI->ResetArrow(true);
            vUI->ResetElementIcon(eElement);
            return;
        }
    }
}
