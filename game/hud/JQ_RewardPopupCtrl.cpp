/*
 * Fills a popup that explains either a reward or a running buff. Rewards go through
 * ResetLetterReward, which turns a resource type into a reward type, or straight into
 * ResetMissionReward, which picks one icon slot and writes the texts. Buffs go through
 * ResetBuffIconReward, which also sets m_fBuffTimeLeft. From then on OnFrame counts that time
 * down, refreshes the time label and closes the popup when it runs out.
 */
#include "game/hud/JQ_RewardPopupCtrl.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_MissionRewardType.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_AfterEffectDebuffParamType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopData.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_RewardPopupCtrl, FIELD(m_fBuffTimeLeft), FIELD(m_vRewardIcon), FIELD(m_vLabels),
                FIELD(m_vBuffIcon), FIELD(m_vScaleGroup), FIELD(m_vGrayMaterials))

namespace {

// These four are slots in m_vLabels, so the order of the labels assigned there has to match them.
constexpr std::size_t kNameLabel = 0;
constexpr std::size_t kValueLabel = 1;
constexpr std::size_t kDescriptionLabel = 2;
constexpr std::size_t kTimeLabel = 3;
// A slot in m_vGrayMaterials, used for the icon of an inactive ancient force.
constexpr std::size_t kGrayMaterial = 2;
constexpr std::int64_t kSecondsPerDay = 86'400;

void ShowSprite(const Ref<engine::Sprite>& vSprite, bool bShow)
{
    if (vSprite) {
        vSprite->GetObject()->SetActive(bShow);
    }
}

} // namespace

// Chooses which sprite of m_vRewardIcon shows the reward, since the result is used as an index
// into that array. A reward type that is not listed lands in the shop_type slot, so a new element
// or key type needs its own case here.
JQ_RewardPopupCtrl::JQ_RewardIconType JQ_RewardPopupCtrl::GetIconType(JQ_MissionRewardType eType)
{
    using T = JQ_MissionRewardType;
    switch (eType) {
    case T::magicstone:
    case T::ori_ingot:
    case T::mithril_ingot:
    case T::thorium_ingot:
    case T::fire_halcon:
    case T::ice_halcon:
    case T::thunder_halcon:
    case T::poison_halcon:
    case T::dark_halcon:
    case T::costume_stone:
    case T::UpgradeStone_bundle:
        return JQ_RewardIconType::element;
    case T::mysterykey:
    case T::friendship:
    case T::daily_key:
    case T::arena_key:
    case T::raid_key:
    case T::kaya_key:
    case T::Territory_key:
    case T::ticket_C:
    case T::ticket_B:
    case T::ticket_P:
    case T::plunder_key:
        return JQ_RewardIconType::interface_type;
    default:
        return JQ_RewardIconType::shop_type;
    }
}

// Translates a resource type for ResetLetterReward. The result decides just the icon slot and the
// icon scale, because the sprite name, title and description are worked out separately. A resource
// without a case therefore keeps its own name and picture but is placed and scaled like gold.
JQ_MissionRewardType JQ_RewardPopupCtrl::GetMissionRewardType(JQ_ResourceType eType)
{
    using R = JQ_ResourceType;
    using T = JQ_MissionRewardType;
    switch (eType) {
    case R::item:
        return T::item;
    case R::gold:
        return T::gold;
    case R::friendship:
        return T::friendship;
    case R::fame:
        return T::famepoint;
    case R::fire_halcon:
        return T::fire_halcon;
    case R::ice_halcon:
        return T::ice_halcon;
    case R::thunder_halcon:
        return T::thunder_halcon;
    case R::poison_halcon:
        return T::poison_halcon;
    case R::dark_halcon:
        return T::dark_halcon;
    case R::magicstone:
        return T::magicstone;
    case R::ori_ingot:
        return T::ori_ingot;
    case R::mithril_ingot:
        return T::mithril_ingot;
    case R::thorium_ingot:
        return T::thorium_ingot;
    case R::costume_stone:
        return T::costume_stone;
    case R::upgradestone_bundle:
        return T::UpgradeStone_bundle;
    case R::gold_boost:
        return T::goldboost;
    case R::exp_boost:
        return T::expboost;
    case R::item_boost:
        return T::itemboost;
    case R::suppress_boost:
        return T::suppress;
    case R::adv_point:
        return T::advpoint;
    case R::daily_key:
        return T::daily_key;
    case R::arena_key:
        return T::arena_key;
    case R::raid_key:
        return T::raid_key;
    case R::kaya_key:
        return T::kaya_key;
    case R::Territory_key:
        return T::Territory_key;
    case R::Plunder_key:
        return T::plunder_key;
    case R::hp_potion:
        return T::potion;
    case R::mysterybox_key:
        return T::mysterykey;
    case R::ticket_C:
        return T::ticket_C;
    case R::ticket_B:
        return T::ticket_B;
    case R::ticket_P:
        return T::ticket_P;
    default:
        return T::gold;
    }
}

void JQ_RewardPopupCtrl::ResetMissionReward(const std::string& strIcon, const std::string& strName,
                                            const std::string& strSubKey, int iCount,
                                            JQ_MissionRewardType eType)
{
    const auto eIconType = GetIconType(eType);
    ResetIcon(eIconType);
    if (auto vIcon = At(m_vRewardIcon, static_cast<std::size_t>(eIconType))) {
        vIcon->SetSpriteName(strIcon);
        // The sprite name comes first, so that the size is taken from the new picture. The scale
        // from the table is applied last, so that it has the final word.
        vIcon->MakePixelPerfect();
        // Types past the scale table keep the icon's own scale.
        if (auto vScale = At(m_vScaleGroup, static_cast<std::size_t>(eType))) {
            vIcon->GetObject()->SetLocalScale(vScale->LocalScale());
        }
    }
    ResetFormatKEY(At(m_vLabels, kValueLabel), "text_key_ui_format_magnification_val_k", {iCount});
    // strName is shown as it is, while strSubKey is a localization key. With an empty key the
    // description label keeps its earlier text.
    if (auto vName = At(m_vLabels, kNameLabel)) {
        vName->SetText(strName);
    }
    if (auto vDescription = At(m_vLabels, kDescriptionLabel); vDescription && !strSubKey.empty()) {
        vDescription->SetText(engine::Localization::Get(strSubKey));
    }
}

// Shows the sprite at the slot of eType and hides the others; if the slot lies past the end of the
// array, every reward icon is hidden.
void JQ_RewardPopupCtrl::ResetIcon(JQ_RewardIconType eType)
{
    for (std::size_t i = 0; i < m_vRewardIcon.size(); ++i) {
        ShowSprite(m_vRewardIcon[i], i == static_cast<std::size_t>(eType));
    }
}

void JQ_RewardPopupCtrl::ResetLetterReward(const std::string& strIcon, const std::string& strName, int iCount,
                                           JQ_ResourceType eType)
{
    // Stays empty when the resource has no chart row, and ResetMissionReward then leaves the
    // description alone.
    std::string strSubKey;
    if (eType == JQ_ResourceType::item) {
        strSubKey = "text_key_item_sum_info_item";
    } else if (auto vRow = JQ_ResourceData::GetData(eType)) {
        strSubKey = vRow->a_strSubExplain();
    }
    ResetMissionReward(strIcon, strName, strSubKey, iCount, GetMissionRewardType(eType));
}

// A fTimeLeft of 0 or less means a buff without a timer: the time label is hidden, OnFrame does
// nothing and the popup stays open until something else closes it.
void JQ_RewardPopupCtrl::ResetBuffIconReward(JQ_BuffType eBuffType, Shared<JQ_ShopData> vDATA,
                                             float fTimeLeft)
{
    ShowSprite(At(m_vRewardIcon, 0), false);
    if (auto vTime = At(m_vLabels, kTimeLabel)) {
        vTime->GetObject()->SetActive(fTimeLeft > 0.0f);
    }
    m_fBuffTimeLeft = fTimeLeft;
    // ResetAncientForce may have put a gray material on an icon, so the override and tint are
    // cleared before the new buff is set up.
    for (const auto& vIcon : m_vBuffIcon) {
        if (vIcon) {
            vIcon->SetMaterialOverride(nullptr);
            vIcon->SetColor(glm::vec4(1.0f));
        }
    }

    switch (eBuffType) {
    case JQ_BuffType::SubjugateGoldDown: {
        ShowSprite(At(m_vBuffIcon, 0), true);
        // The cast drops the fraction, so a rate of 12.9 shows as -12. The sign is turned because
        // the rate is stored as the size of the reduction.
        const int iRate = static_cast<int>(
            JQ_FormulaData::GetAfterEffectDebuffValue(JQ_AfterEffectDebuffParamType::AED_ReductionRate));
        ResetFormatKEY(At(m_vLabels, kNameLabel), "text_key_ui_format_debuff_gold", {-iRate});
        ResetFormatKEY(At(m_vLabels, kValueLabel), "text_key_ui_format_val_rate", {-iRate});
        return;
    }
    case JQ_BuffType::SubjugateGoldUp:
    case JQ_BuffType::DamageUp:
    case JQ_BuffType::RTRaidRewardBuff1:
    case JQ_BuffType::RTRaidRewardBuff2:
    case JQ_BuffType::RTRaidRewardBuff3:
    case JQ_BuffType::RTRaidRewardBuff4: {
        // The name and value of these buffs come from the shop data, so without it there is
        // nothing to show and the popup closes itself.
        if (!vDATA) {
            Close();
            return;
        }
        // The buff type doubles as the slot in m_vBuffIcon, so the icons must be assigned in the
        // order of JQ_BuffType.
        ShowSprite(At(m_vBuffIcon, static_cast<std::size_t>(eBuffType)), true);
        if (auto vName = At(m_vLabels, kNameLabel)) {
            vName->SetText(engine::Localization::Get(vDATA->a_strName()));
        }
        const int iValue = static_cast<int>(vDATA->a_fBuffValue());
        ResetFormatKEY(At(m_vLabels, kValueLabel), "text_key_ui_format_val_rate", {iValue});
        // The gold and damage buffs have texts of their own; the four raid buffs share one. Each
        // text receives the same whole-number value.
        const char* strKey = eBuffType == JQ_BuffType::SubjugateGoldUp ? "text_key_shop_item_6002_1"
                             : eBuffType == JQ_BuffType::DamageUp      ? "text_key_shop_item_400001_1"
                                                                       : "text_key_ui_rtr_buff_info_val";
        ResetFormatKEY(At(m_vLabels, kDescriptionLabel), strKey, {iValue});
        return;
    }
    case JQ_BuffType::AncientForce:
        ResetAncientForce();
        return;
    default:
        return;
    }
}

// Shows the ancient force of the account's characters in its active or inactive form. The set name
// and the icon are worked out first, because both forms use them. Without a character DB the
// method returns with the labels and icons untouched.
void JQ_RewardPopupCtrl::ResetAncientForce()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    const bool bActive = vCharDB->AncientForceCheck(vCharDB);
    auto vForce = vCharDB->a_vAncientForce();
    auto vGroup = vForce
                      ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, vForce->a_iSetGroupID())
                      : nullptr;
    // The name comes from the first row of the group's category that has the same element as the
    // group. It stays empty when there is no group or no such row, and the texts below are then
    // formatted with an empty name.
    std::string strSetName;
    if (vGroup) {
        const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
        auto found = dicCategory.find(vGroup->a_eCategoryID());
        if (found != dicCategory.end()) {
            for (const auto& vRow : found->second) {
                if (vRow && vRow->a_eElement() == vGroup->a_eElement()) {
                    strSetName = engine::Localization::Get(vRow->a_strNameSetKey());
                    break;
                }
            }
        }
    }
    ResetFormatKEY(At(m_vLabels, kNameLabel), "text_key_ui_ancient_force_descendants", {strSetName});
    auto vIcon = At(m_vBuffIcon, static_cast<std::size_t>(JQ_BuffType::AncientForce));
    if (vIcon) {
        ShowSprite(vIcon, true);
        if (vGroup) {
            vIcon->SetSpriteName(JQ_ResMGR::GetElementIconName(vGroup->a_eElement()));
        }
    }
    if (bActive) {
        if (vIcon) {
            vIcon->SetMaterialOverride(nullptr);
        }
        const float fStat = JQ_FormulaData::GetChemiStatByAncientForce(0);
        ResetFormatKEY(At(m_vLabels, kValueLabel), "text_key_ui_format_val_rate", {fStat});
        ResetFormatKEY(At(m_vLabels, kDescriptionLabel), "text_key_ui_ancient_force_buff_apply",
                       {strSetName, fStat});
        return;
    }
    // The inactive text has two places for the set name, so it is passed twice.
    ResetFormatKEY(At(m_vLabels, kDescriptionLabel), "text_key_ui_ancient_force_buff_none_apply",
                   {strSetName, strSetName});
    if (vIcon) {
        // If the slot is missing, the override is null, which is the same as clearing it, and the
        // icon keeps its normal look.
        auto vGray = At(m_vGrayMaterials, kGrayMaterial);
        // The sprite keeps its atlas picture and takes the material's colour as a tint.
        vIcon->SetMaterialOverride(vGray);
    }
}

// Runs the countdown that ResetBuffIconReward started. Without a time manager the step is 0, so
// the time stands still instead of running out.
void JQ_RewardPopupCtrl::OnFrame()
{
    if (m_fBuffTimeLeft <= 0.0f) {
        return;
    }
    auto vTime = JQ_TimeMGR::a_inst();
    m_fBuffTimeLeft -= vTime ? vTime->a_fDelta() : 0.0f;
    // Return straight after Close, because the popup's object has just been handed over for
    // destruction and its label should not be touched again.
    if (m_fBuffTimeLeft <= 0.0f) {
        Close();
        return;
    }
    ResetTimeLabel();
}

void JQ_RewardPopupCtrl::ResetTimeLabel()
{
    auto vLabel = At(m_vLabels, kTimeLabel);
    if (!vLabel) {
        return;
    }
    // Fractions are cut off, so the label reads zero during the last second before the popup
    // closes.
    const auto lSeconds = static_cast<std::int64_t>(m_fBuffTimeLeft);
    if (lSeconds < kSecondsPerDay) {
        // Hours, minutes and seconds: 3,725 seconds give 1, 2 and 5. The largest value here,
        // 86,399, gives 23, 59 and 59.
        ResetFormatKEY(vLabel, "text_key_ui_playtime2_value",
                       {lSeconds / 3'600, lSeconds % 3'600 / 60, lSeconds % 60});
        return;
    }
    // From one full day on, whole days are shown and the rest is dropped: 200,000 seconds give 2
    // days. The day text is built first and then placed inside the remaining-time text.
    const std::string strDays =
        engine::Format(engine::Localization::Get("text_key_days"), {lSeconds / kSecondsPerDay});
    ResetFormatKEY(vLabel, "text_key_remain_time", {strDays});
}

void JQ_RewardPopupCtrl::Close()
{
    // Stops the countdown first, so that an OnFrame call arriving before the object is gone does
    // not close it a second time.
    m_fBuffTimeLeft = 0.0f;
    // The current UI removes the popup when there is one; otherwise the object is destroyed
    // directly.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(GetObject());
    } else {
        engine::Object::Destroy(GetObject());
    }
}
