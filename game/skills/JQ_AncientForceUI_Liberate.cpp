// The ancient force screen's changes through the server: applying another force,
// opening the passives, liberating a group's skill, and the icons that show what is
// open.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Value.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_AncientPassiveFlag.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_MaterialCtrl.h"

namespace {

// ResetOpenButtonKEY picks one of these two keys by whether the skill or passive is open.
// RunLiberateEffectEnd writes the first one directly, because it gets there only once the group
// has passed the liberated check.
constexpr const char* kDetailKEY = "text_key_ui_ancient_skill_detail";
constexpr const char* kLiberateKEY = "text_key_btn_ancient_liberate";
constexpr const char* kGoldShortageKEY = "text_key_ui_gold_shortage";
constexpr const char* kAlreadyOpenKEY = "text_key_ui_ancient_already_open_skill";
// The text takes two arguments in this order, the skill's name and then the cost. Both passives
// and the group's active skill use it, so a change to its placeholders affects all three
// questions.
constexpr const char* kAskLiberateKEY = "text_key_ui_ancient_skill_liberate";
// Shown in two cases: the character has no record of the group, or a stored material is below its
// need. The one argument is the skill's name.
constexpr const char* kNotItemKEY = "text_key_ui_ancient_active_skill_not_item";
// The four category passives open and the final one not.
constexpr int kCategoryPassivesOpen = 15;
// The record holds three stored amounts, so only a row of three materials fits it.
constexpr int kMaterialCount = 3;
// Serves two different fives: the passive icons, addressed by influence types 1 to 5, and the
// group IDs that a passive call carries.
constexpr int kPassiveGroupCount = 5;
// SkillOpen casts 0 to 9 to JQ_EquipPart, so it relies on the ten parts being numbered without
// gaps from 0.
constexpr int kPartCount = 10;

// The passives share this chart with the groups: AncientPassiveOpen passes the number of an
// influence type as the ID. The result is none when the charts are not there, so callers test it
// before reading a cost.
Shared<JQ_AncientSkillLiberateData> LiberateRow(int iGroupID)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    return vCharts
               ? vCharts->GetData<JQ_AncientSkillLiberateData>(JQ_ChartType::Ancient_Skill_Liberate, iGroupID)
               : nullptr;
}

Shared<JQ_CharSkillData> SkillRow(int iSkillID)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    return vCharts ? vCharts->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID) : nullptr;
}

// A missing row gives an empty name, so a message box can still open with a blank in its place.
std::string SkillName(const Shared<JQ_CharSkillData>& vRow)
{
    return vRow ? engine::Localization::Get(vRow->a_strNameKey()) : std::string();
}

// Without an account the gold counts as 0, so any positive cost ends in the shortage box instead
// of a call.
std::int64_t Gold()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->a_lGold() : 0;
}

// Localizes first and fills the arguments afterwards, which gives AncientMessageBox the finished
// text it expects.
std::string Text(const std::string& strKEY, const std::vector<engine::FormatArg>& vArgs = {})
{
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

} // namespace

// ---- Called by other screens and the preview ----

Ref<JQ_MaterialCtrl> JQ_AncientForceUI::a_vWaeponMaterialCtrls() const
{
    return At(m_vWaeponMaterialCtrls, m_iCurrentCharacterIndex);
}

// This is a query with a side effect: it also redraws the icon of the selected group. False means
// either that the record is closed or that there is none, and without a record the icon keeps its
// present look.
bool JQ_AncientForceUI::AncientLiberateCheck()
{
    auto vAncient = m_vCharacterDB ? GetCurrentAncientForce() : nullptr;
    if (!vAncient) {
        return false;
    }
    SetIconOpen(At(m_vAncientCategoryGroupICONs, GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup)),
                vAncient->a_bLiberate());
    return vAncient->a_bLiberate();
}

void JQ_AncientForceUI::OnAPI_SKILL_STATUP_COMPLETE()
{
    if (auto vPanel = m_vAncientForceSkillCtrl.TryLock()) {
        vPanel->OnAPI_SKILL_STATUP_COMPLETE();
    }
}

// ---- Force change ----

void JQ_AncientForceUI::OnAncientForceChange()
{
    // A result of 0 or more ends the request before any box opens. ResetAncientForce uses the same
    // test to choose how the set is shown, so the two have to stay in step.
    if (CheckInfluence(m_eCurrentCategory, false) >= 0) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // One ticket is enough to ask for the change. With none, the confirming button leads to the
    // shop instead; the empty second callback leaves the other button without an action.
    if (vAccount->a_lAncientTicket() > 0) {
        AncientMessageBox(JQ_MBType::TwoButton, Text("text_key_ui_change_ancient_ask"),
                          {{ENGINE_CALLBACK(Self(), JQ_AncientForceUI, AncientForceChangeCheck)}, {}});
    } else {
        AncientMessageBox(JQ_MBType::TwoButton, Text("text_key_ui_ancient_change_ticket_shortage"),
                          {{ENGINE_CALLBACK(Self(), JQ_UIBase, OpenShopUpgradeStone)}, {}});
    }
}

void JQ_AncientForceUI::AncientForceChangeCheck()
{
    // The account is fetched again because time has passed while the box was open. The group ID is
    // likewise read at the moment of confirming, so it is the selection at that moment that gets
    // sent.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Input stays on: the reply handler shows its own boxes.
    StartRoutine(vAccount->DoAPI_SAVE_CHAR_ANCIENT(
        GetCurrentGroupID(), true, ENGINE_CALLBACK(Self(), JQ_AncientForceUI, ResetAncientForce)));
}

// Handed to the save call as its callback. CheckInfluence is asked again here, since the answer
// from before the change may no longer hold.
void JQ_AncientForceUI::ResetAncientForce()
{
    ResetSetInfo(CheckInfluence(m_eCurrentCategory, false) >= 0);
    ResetAncientBuffEffect();
    ResetAncientPoint();
}

// The marker goes to the selected group's icon, not to one looked up from the applied force.
// Callers therefore need the applied group to be the selected one, as it is after a change made
// from this screen.
void JQ_AncientForceUI::ResetAncientPoint()
{
    auto vPoint = At(m_vAncientPoint, JQ_AncientPointType::current_ancinet_point);
    auto vIcon = At(m_vAncientCategoryGroupICONs, GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup));
    if (vPoint && vIcon) {
        vPoint->SetPosition(vIcon->GetObject()->Position());
    }
}

// ---- Icons ----

void JQ_AncientForceUI::SetIconOpen(const Ref<engine::Sprite>& vIcon, bool bOpen)
{
    if (auto vSprite = vIcon.TryLock()) {
        // Taking the override away gives the sprite its own material back. All closed icons share
        // the one grey material, so a change to that material itself would show on each of them.
        vSprite->SetMaterialOverride(bOpen ? nullptr : m_vElementMat);
    }
}

void JQ_AncientForceUI::SetAncientPassiveIconKEY(int iIndex, const std::string& strKEY)
{
    if (auto vSprite = At(m_vAncientPassiveICONs, iIndex).TryLock()) {
        vSprite->SetSpriteName(strKEY);
    }
}

void JQ_AncientForceUI::SetAncientSkillInfoIconKEY(int iIndex, const std::string& strKEY)
{
    if (auto vSprite = At(m_vAncientSkillInfoICONs, iIndex).TryLock()) {
        vSprite->SetSpriteName(strKEY);
    }
}

// Sets the pictures only. Whether an icon is grey is decided separately by CheckPassiveICON, so a
// full set-up needs both.
void JQ_AncientForceUI::InItPassiveICON()
{
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (!vPanel) {
        return;
    }
    for (int iGroupID = 1; iGroupID <= kPassiveGroupCount; ++iGroupID) {
        // Influence types start at 1 and icon slots at 0, so type 1 fills slot 0 and type 5 fills
        // slot 4.
        SetAncientPassiveIconKEY(iGroupID - 1, vPanel->GetSkillICONName(iGroupID));
    }
    // Slot 2 is the position of skill_final_passive in JQ_SkillInfoType; the other info icons are
    // not touched here.
    SetAncientSkillInfoIconKEY(2, vPanel->GetSkillICONName(static_cast<int>(JQ_InfluenceType::Final)));
}

// Works on all five icons or not at all: if the array is short or one entry is missing, nothing is
// redrawn, not even the single icon asked for.
void JQ_AncientForceUI::CheckPassiveICON(JQ_InfluenceType eInfluenceType)
{
    if (m_vAncientPassiveICONs.size() < kPassiveGroupCount || !m_vCharacterDB) {
        return;
    }
    for (int k = 0; k < kPassiveGroupCount; ++k) {
        if (!m_vAncientPassiveICONs[static_cast<std::size_t>(k)]) {
            return;
        }
    }
    const int iType = static_cast<int>(eInfluenceType);
    for (int k = 1; k <= kPassiveGroupCount; ++k) {
        // With type 3, only k = 3 matches and slot 2 is redrawn; with 0, each k passes.
        if (iType == 0 || iType == k) {
            SetIconOpen(m_vAncientPassiveICONs[static_cast<std::size_t>(k - 1)],
                        m_vCharacterDB->IsAncientPassive(static_cast<JQ_InfluenceType>(k)));
        }
    }
}

void JQ_AncientForceUI::InitLiberateCheck()
{
    if (!m_vCharacterDB) {
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        const auto eCategory = static_cast<JQ_InfluenceType>(k);
        const auto* vList = CategoryList(eCategory);
        // The list holds one block of n rows per class, so n is both the loop's limit and the step
        // from one class to the next.
        const int n = GroupsPerClass(eCategory);
        if (!vList) {
            continue;
        }
        // A class with fewer groups than icons leaves the other icons as they are.
        for (int i = 0; i < m_iIconsPerCategory && i < n; ++i) {
            // With five groups per class, class 1 and i = 2, this reads row 2 + 1 * 5 = 7. The
            // icon index below uses i without the class offset, because the same icons serve all
            // three classes.
            auto vGroup = At(*vList, i + m_iCurrentCharacterIndex * n);
            if (!vGroup) {
                continue;
            }
            auto vAncient = m_vCharacterDB->GetAncientByGroupID(vGroup->a_iID());
            // A group without a record is drawn grey like one that is not liberated, whereas a
            // missing chart row above leaves its icon unchanged.
            SetIconOpen(At(m_vAncientCategoryGroupICONs, GetPointIndex(eCategory, i)),
                        vAncient && vAncient->a_bLiberate());
        }
    }
}

void JQ_AncientForceUI::ResetOpenButtonKEY(JQ_AtlasLocalizeType eType, bool bOpen)
{
    ResetLocalizeKEY(GetLocalize(eType), bOpen ? kDetailKEY : kLiberateKEY);
}

// ---- The skill button and the passives ----

void JQ_AncientForceUI::OnClickSpiritSkill()
{
    // The same button has two meanings, depending on whether what the tab shows is open. Closed,
    // it starts the opening flow, which asks the player first; open, it hands over to the skill
    // panel.
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (!m_vCharacterDB || !vPanel) {
        return;
    }
    switch (m_eSkillInfoButtonTyep) {
    case JQ_SkillInfoType::skill_final_passive:
        if (!m_vCharacterDB->IsAncientPassive(JQ_InfluenceType::Final)) {
            AncientPassiveOpen(1);
        } else {
            vPanel->AncientSkillUpgrade();
        }
        break;
    case JQ_SkillInfoType::skill_category_passive:
        if (!m_vCharacterDB->IsAncientPassive(m_eCurrentCategory)) {
            AncientPassiveOpen(0);
        } else {
            vPanel->AncientSkillUpgrade();
        }
        break;
    case JQ_SkillInfoType::skill_active: {
        auto vAncient = GetCurrentAncientForce();
        if (!vAncient) {
            break;
        }
        if (!vAncient->a_bLiberate()) {
            SkillOpenCheck();
        } else {
            vPanel->AncientSkillUpgrade();
        }
        break;
    }
    // Covers the none value the screen starts with: until a tab is chosen, the button does
    // nothing.
    default:
        break;
    }
}

// Runs the checks one after another and stops at the first that fails, mostly with a box that
// tells the player why. Nothing is sent from here; the call is made by the callback of the
// confirming button.
void JQ_AncientForceUI::AncientPassiveOpen(int iIndex)
{
    if (!m_vCharacterDB) {
        return;
    }
    const auto eGroup = iIndex == 0 ? m_eCurrentCategory : JQ_InfluenceType::Final;
    // The number of the influence type doubles as the group ID for the cost row and the skill
    // lookup.
    const int iGroupID = static_cast<int>(eGroup);
    auto vLiberate = LiberateRow(iGroupID);
    if (!vLiberate) {
        return;
    }
    const std::int64_t lCost = vLiberate->a_lLiberateCost();
    const std::string strName = SkillName(SkillRow(JQ_AncientForceSkillCtrl::GetSkillID(iGroupID)));
    // Gold equal to the cost is enough.
    if (Gold() < lCost) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kGoldShortageKEY), {{}});
        return;
    }
    if (m_vCharacterDB->IsAncientPassive(eGroup)) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kAlreadyOpenKEY, {strName}), {{}});
        return;
    }
    if (eGroup == JQ_InfluenceType::Final) {
        // The value is a set of flags, and 15 is 1 + 2 + 4 + 8, one bit per category. Testing for
        // equality works because an open final passive has already returned above.
        if (static_cast<int>(m_vCharacterDB->a_eAncientPassive()) == kCategoryPassivesOpen) {
            AncientMessageBox(JQ_MBType::TwoButton, Text(kAskLiberateKEY, {strName, lCost}),
                              {{ENGINE_CALLBACK(Self(), JQ_AncientForceUI, OnAncientFinalPassiveOpen)}, {}});
        } else {
            AncientMessageBox(JQ_MBType::OneButton,
                              Text("text_key_ui_ancient_final_skill_not_ready", {strName}), {{}});
        }
        return;
    }
    // The five groups of the category for this class, each liberated.
    const auto* vList = CategoryList(m_eCurrentCategory);
    // The ID list is shared so that it outlives this method while the box waits for an answer. It
    // starts as five zeros, so a category with three groups would send three IDs followed by two
    // zeros.
    const int n = GroupsPerClass(m_eCurrentCategory);
    auto vIDs = Shared<engine::Value::List>::Make(kPassiveGroupCount, engine::Value(0));
    // Starting from this test keeps a category without a list or groups from counting as ready
    // merely because the loop below never runs.
    bool bReady = vList && n > 0;
    for (int i = 0; bReady && i < kPassiveGroupCount && i < n; ++i) {
        auto vGroup = At(*vList, i + m_iCurrentCharacterIndex * n);
        auto vAncient = vGroup ? m_vCharacterDB->GetAncientByGroupID(vGroup->a_iID()) : nullptr;
        // One group without a liberated record is enough to refuse, so the loop stops at the
        // first.
        if (!vAncient || !vAncient->a_bLiberate()) {
            bReady = false;
            break;
        }
        (*vIDs)[static_cast<std::size_t>(i)] = engine::Value(vGroup->a_iID());
    }
    if (!bReady) {
        // The category's name is taken from the key its label currently shows, and is empty when
        // there is no label.
        auto vCategory = GetLocalize(JQ_AtlasLocalizeType::category_localize);
        const std::string strCategory =
            vCategory ? engine::Localization::Get(vCategory->Key()) : std::string();
        AncientMessageBox(JQ_MBType::OneButton,
                          Text("text_key_ui_ancient_category_skill_not_ready", {strName, strCategory}), {{}});
        return;
    }
    AncientMessageBox(
        JQ_MBType::TwoButton, Text(kAskLiberateKEY, {strName, lCost}),
        {{ENGINE_CALLBACK(Self(), JQ_AncientForceUI, OnAncientCategoryPassiveOpen, engine::Value(vIDs))},
         {}});
}

void JQ_AncientForceUI::OnAncientCategoryPassiveOpen(std::vector<int> iGroupIDs)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vCharacterDB) {
        return;
    }
    // The method can also be called by name with a list of another length; this cuts it or fills
    // it with zeros to five entries.
    iGroupIDs.resize(kPassiveGroupCount, 0);
    // The call receives the whole set of open passives, not just the new one. If the stored value
    // is 5 and the category's flag is 2, 7 is sent; without the stored part the earlier passives
    // would be missing from it.
    const auto eFlags = static_cast<JQ_AncientPassiveFlag>(
        static_cast<int>(m_vCharacterDB->a_eAncientPassive()) |
        static_cast<int>(JQ_CharacterDB::AncientPassiveFlag(m_eCurrentCategory)));
    // Input stays off until RunCategoryPassiveOpenEnd. The steps after the reply read
    // m_eCurrentCategory again, so the selection must not change in between. Switching off comes
    // after the early return, which would otherwise leave the screen without input.
    OnDisableUICamera();
    StartRoutine(vAccount->DoAPI_SAVE_PASSIVE_ANCIENT(
        eFlags, std::move(iGroupIDs), m_eCurrentCategory,
        ENGINE_CALLBACK(Self(), JQ_AncientForceUI, CheckCategoryPassiveOpen)));
}

void JQ_AncientForceUI::OnAncientFinalPassiveOpen()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vCharacterDB) {
        return;
    }
    // Adds the final flag to the stored ones in the same way. The final passive belongs to no
    // single category, so its call carries five zeros instead of group IDs.
    const auto eFlags =
        static_cast<JQ_AncientPassiveFlag>(static_cast<int>(m_vCharacterDB->a_eAncientPassive()) |
                                           static_cast<int>(JQ_AncientPassiveFlag::final));
    OnDisableUICamera();
    StartRoutine(vAccount->DoAPI_SAVE_PASSIVE_ANCIENT(
        eFlags, std::vector<int>(kPassiveGroupCount, 0), JQ_InfluenceType::Final,
        ENGINE_CALLBACK(Self(), JQ_AncientForceUI, CheckFinalPassiveOpen)));
}

// The count returned decides whether the caller waits: it covers only glows that really play, so 0
// means that no end will be reported and the caller must finish by itself.
int JQ_AncientForceUI::PlayGlows(const std::vector<Ref<engine::TweenPosition>>& vGlows, bool bFromStart)
{
    int iStarted = 0;
    for (const auto& vRef : vGlows) {
        auto vGlow = vRef.TryLock();
        if (!vGlow) {
            continue;
        }
        // Has to come before the hierarchy test, which a glow that is itself inactive would fail.
        vGlow->GetObject()->SetActive(true);
        // A glow under a hidden parent would never end, and input would stay off.
        if (!vGlow->GetObject()->IsActiveInHierarchy()) {
            continue;
        }
        if (bFromStart) {
            vGlow->ResetToBeginning();
        }
        vGlow->PlayForward();
        ++iStarted;
    }
    return iStarted;
}

void JQ_AncientForceUI::CheckCategoryPassiveOpen()
{
    const auto it = m_dicCategoryGlows.find(m_eCurrentCategory);
    const int iStarted = it != m_dicCategoryGlows.end() ? PlayGlows(it->second, false) : 0;
    // With at least one glow running, OnCategoryPassiveOpenEnd finishes the opening later. With
    // none, for example when the category has no entry in the map, it is finished here at once,
    // and either way input returns.
    m_bCategoryGlowPending = iStarted > 0;
    if (!m_bCategoryGlowPending) {
        RunCategoryPassiveOpenEnd();
    }
}

void JQ_AncientForceUI::CheckFinalPassiveOpen()
{
    m_bFinalGlowPending = PlayGlows(m_vFinalGlows, false) > 0;
    if (!m_bFinalGlowPending) {
        RunFinalPassiveOpenEnd();
    }
}

void JQ_AncientForceUI::OnCategoryPassiveOpenEnd()
{
    // Every glow of the run ends here; the first end finishes the opening.
    if (!m_bCategoryGlowPending) {
        return;
    }
    // Cleared before the end step runs, so when three glows end, the first gets through and the
    // other two return at the test above.
    m_bCategoryGlowPending = false;
    RunCategoryPassiveOpenEnd();
}

void JQ_AncientForceUI::OnFinalPassiveOpenEnd()
{
    // The same once-only guard as for the category passive, with its own flag so that the two runs
    // cannot finish each other.
    if (!m_bFinalGlowPending) {
        return;
    }
    m_bFinalGlowPending = false;
    RunFinalPassiveOpenEnd();
}

// Gives back the input that OnAncientCategoryPassiveOpen switched off, so a new early return in
// here would leave the screen without it. A missing character skips only the button text.
void JQ_AncientForceUI::RunCategoryPassiveOpenEnd()
{
    CheckPassiveICON(m_eCurrentCategory);
    if (m_vCharacterDB) {
        // The text follows the character's data rather than assuming success: if the passive is
        // still closed, the button keeps offering to open it.
        ResetOpenButtonKEY(JQ_AtlasLocalizeType::category_passive_button_localize,
                           m_vCharacterDB->IsAncientPassive(m_eCurrentCategory));
    }
    ResetSkillInfo(JQ_SkillInfoType::skill_category_passive);
    OnEnableUICamera();
}

void JQ_AncientForceUI::RunFinalPassiveOpenEnd()
{
    CheckPassiveICON(JQ_InfluenceType::Final);
    if (m_vCharacterDB) {
        ResetOpenButtonKEY(JQ_AtlasLocalizeType::finall_passive_button_localize,
                           m_vCharacterDB->IsAncientPassive(JQ_InfluenceType::Final));
    }
    ResetSkillInfo(JQ_SkillInfoType::skill_final_passive);
    OnEnableUICamera();
}

// ---- Liberating the group's active skill ----

void JQ_AncientForceUI::SkillOpenCheck()
{
    if (!m_vCharacterDB) {
        return;
    }
    // Missing chart rows end silently, while a missing record or an open skill gets a box. Gold,
    // registered parts and materials are not looked at before the question; SkillOpen tests them
    // after the player confirms.
    const int iGroupID = GetCurrentGroupID();
    auto vSkillRow = SkillRow(JQ_AncientForceSkillCtrl::GetSkillID(iGroupID));
    if (!vSkillRow) {
        return;
    }
    const std::string strName = SkillName(vSkillRow);
    auto vAncient = m_vCharacterDB->GetAncientByGroupID(iGroupID);
    if (!vAncient) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kNotItemKEY, {strName}), {{}});
        return;
    }
    if (vAncient->a_bLiberate()) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kAlreadyOpenKEY, {strName}), {{}});
        return;
    }
    auto vLiberate = LiberateRow(iGroupID);
    if (!vLiberate) {
        return;
    }
    const std::string strCost = Text("text_key_ui_format_wealth", {vLiberate->a_lLiberateCost()});
    // The group ID and skill row travel with the callback, so confirming acts on the group the
    // question was about, whatever is selected by then.
    AncientMessageBox(JQ_MBType::TwoButton, Text(kAskLiberateKEY, {strName, strCost}),
                      {{ENGINE_CALLBACK(Self(), JQ_AncientForceUI, SkillOpen, engine::Value(iGroupID),
                                        engine::Value(vSkillRow))},
                       {}});
}

void JQ_AncientForceUI::SkillOpen(int iGroupID, Shared<JQ_CharSkillData> vCharSkillData)
{
    auto vAncient = m_vCharacterDB ? m_vCharacterDB->GetAncientByGroupID(iGroupID) : nullptr;
    if (!vAncient) {
        return;
    }
    // Liberation needs gear registered for all ten parts; a single gap ends it without a box.
    for (int p = 0; p < kPartCount; ++p) {
        if (!JQ_AncientForce::IsRegPart(static_cast<JQ_EquipPart>(p), vAncient->a_eRegPart())) {
            return;
        }
    }
    auto vLiberate = LiberateRow(iGroupID);
    if (!vLiberate) {
        return;
    }
    if (Gold() < vLiberate->a_lLiberateCost()) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kGoldShortageKEY), {{}});
        return;
    }
    const auto& vMaterials = vLiberate->a_eMaterialIDs();
    const auto& vNeeds = vLiberate->a_lNeeds();
    // The declared count and both array lengths are tested because the loop below indexes 0 to 2
    // directly.
    if (vLiberate->a_iMaterialCount() != kMaterialCount || vMaterials.size() < kMaterialCount ||
        vNeeds.size() < kMaterialCount) {
        return;
    }
    std::vector<LiberateERROR> vErrors;
    for (std::size_t k = 0; k < kMaterialCount; ++k) {
        const auto lStored = static_cast<std::int64_t>(vAncient->a_lResources()[k]);
        // Stored amounts equal to the need pass. With 40 stored and 100 needed, the entry records
        // 60 missing.
        if (lStored < vNeeds[k]) {
            vErrors.emplace_back(JQ_ResourceData::GetNameKeyData(vMaterials[k]), vNeeds[k] - lStored);
        }
    }
    // The skill joins the character before the call, also when the call is refused.
    if (vCharSkillData) {
        // The skill is built from the row read again by its ID and is skipped if none can be made.
        // RunLiberateEffectEnd later looks for this skill on the character.
        if (auto vSkill =
                JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(SkillRow(vCharSkillData->a_iID()))) {
            m_vCharacterDB->AddSKILL(vSkill, true);
        }
    }
    if (!vErrors.empty()) {
        AncientMessageBox(JQ_MBType::OneButton, Text(kNotItemKEY, {SkillName(vCharSkillData)}), {{}});
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Input goes off only after the last early return; from here RunLiberateEffectEnd is what
    // switches it on again.
    OnDisableUICamera();
    StartRoutine(vAccount->DoAPI_SAVE_LIBERATE_ANCIENT(
        iGroupID, ENGINE_CALLBACK(Self(), JQ_AncientForceUI, LiberateNext)));
}

void JQ_AncientForceUI::LiberateNext()
{
    // The same glows serve each group's liberation, so they are rewound first; a glow left at its
    // end by an earlier run would have nothing left to play.
    m_bLiberateGlowPending = PlayGlows(m_vActiveGlows, true) > 0;
    if (!m_bLiberateGlowPending) {
        RunLiberateEffectEnd();
    }
}

void JQ_AncientForceUI::OnLiberateEffectEnd()
{
    if (!m_bLiberateGlowPending) {
        return;
    }
    // Cleared first, so the ends of the remaining glows do not run the step again.
    m_bLiberateGlowPending = false;
    RunLiberateEffectEnd();
}

void JQ_AncientForceUI::RunLiberateEffectEnd()
{
    // Input comes back on whatever the reply left: a record of another character or a
    // missing skill row must not leave the screen dead.
    if (AncientLiberateCheck() && m_vCharacterDB) {
        // Reached only with a liberated record; the check in the condition has also just taken the
        // grey off the group's icon.
        const int iGroupID = GetCurrentGroupID();
        ResetCategoryAncientInfo();
        ResetSkillInfo(JQ_SkillInfoType::skill_active);
        m_eSkillInfoButtonTyep = JQ_SkillInfoType::skill_active;
        CheckNewPoint(m_vCharacterDB->GetAncientByGroupID(iGroupID), iGroupID,
                      GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup), nullptr);
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::active_button_localize), kDetailKEY);
        auto vSkill =
            m_vCharacterDB->FindSKILL(JQ_AncientForceSkillCtrl::GetSkillID(iGroupID)).As<JQ_CharSkillBase>();
        if (vSkill) {
            // The stats are recalculated only if the character passes this check, but the redraw
            // below happens either way.
            if (m_vCharacterDB->AncientActiveCheck(m_vCharacterDB)) {
                vSkill->UpdateSTATs();
            }
            // The panel was already drawn above, which covers a character without the skill
            // object. This second pass is needed to show the stats after UpdateSTATs.
            ResetSkillInfo(JQ_SkillInfoType::skill_active);
        }
    }
    OnEnableUICamera();
}
