/*
 * Runs one buff icon: it counts the time down, picks the picture by buff type and answers a tap
 * with details. ResetCTRL sets the type and the remaining seconds; OnFrame and
 * OnPauseTimeCorrection both take time off that one counter, and when it runs out a load of the
 * buff list is requested. The gold-down type also has a separate display, created through the
 * current UI, updated by OnFrame and removed by DoTryRemove.
 */
#include "game/hud/JQ_BuffItemCtrl.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_UIBaseEx.h"

ENGINE_DESCRIBE(JQ_BuffItemCtrl, FIELD(m_vBuffIcon), FIELD(m_vIconAtlas), FIELD(m_vGrayMaterials),
                METHOD(OnBuffDetailInfo))

namespace {

// These are positions in m_vIconAtlas and, for the last one, in m_vGrayMaterials, so the order of
// those arrays decides which picture or tint appears.
constexpr int kGoldAtlas = 0;
constexpr int kDamageAtlas = 1;
constexpr int kElementAtlas = 2;
constexpr int kGrayMaterial = 2;

// The first row of a shop tab with that package group and goods type.
Shared<JQ_ShopData> PackageRow(JQ_ShopTabType eTab, int iGroupID, JQ_ShopGoodsType eGoods)
{
    auto vShop = JQ_ShopMGR::a_inst();
    if (!vShop) {
        return nullptr;
    }
    const auto& dicShop = vShop->a_dicShop();
    const auto found = dicShop.find(eTab);
    if (found == dicShop.end()) {
        return nullptr;
    }
    // Group and goods type must both match; entries without shop data are skipped.
    for (const auto& vGoods : found->second) {
        auto vData = vGoods ? vGoods->a_vShopData() : nullptr;
        if (vData && vData->a_iGroupID() == iGroupID && vData->a_eGoodsType() == eGoods) {
            return vData;
        }
    }
    return nullptr;
}

} // namespace

void JQ_BuffItemCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // After an expiry the counter stays at or below zero, which keeps this branch from asking
    // again: with 0.01 s left, a frame of 0.016 s takes it to -0.006 s, one request goes out, and
    // the counter then rests until the next ResetCTRL.
    if (m_fBuffRemainTime > 0.0f) {
        m_fBuffRemainTime -= engine::Time::Delta();
        if (m_vGoldDebuffDisplayCTRL) {
            m_vGoldDebuffDisplayCTRL->a_fDebuffRemainTime(m_fBuffRemainTime);
        }
        // Every expiry asks the server for the list once; its reply rebuilds the strip.
        if (m_fBuffRemainTime <= 0.0f) {
            StartBuffLoad();
        }
    } else if (m_bDoRecallBuffLoad) {
        // Reached when the time ran out in OnPauseTimeCorrection, which only sets the flag.
        // Clearing it first limits the reload to one request.
        m_bDoRecallBuffLoad = false;
        StartBuffLoad();
    }
}

void JQ_BuffItemCtrl::StartBuffLoad()
{
    if (auto vAccount = hud::Account()) {
        StartRoutine(vAccount->DoAPI_LOAD_BUFF(nullptr));
    }
}

void JQ_BuffItemCtrl::ResetCTRL(JQ_BuffType eBuffType, float fRemainSec)
{
    m_eBuffType = eBuffType;
    m_fBuffRemainTime = fRemainSec;
    // A reload still waiting from the previous time no longer applies once a new time is set.
    m_bDoRecallBuffLoad = false;
    if (eBuffType == JQ_BuffType::SubjugateGoldDown) {
        // A repeated reset reuses the display that is already there, so only one exists per icon.
        if (m_vGoldDebuffDisplayCTRL) {
            m_vGoldDebuffDisplayCTRL->a_fDebuffRemainTime(fRemainSec);
        } else if (auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>()) {
            m_vGoldDebuffDisplay = vUI->AddDynamicUI(m_strGoldDebuffUI, vUI->a_vGameUIs());
            if (m_vGoldDebuffDisplay) {
                m_vGoldDebuffDisplayCTRL = m_vGoldDebuffDisplay->GetComponent<JQ_GoldDebuffCtrl>();
                if (m_vGoldDebuffDisplayCTRL) {
                    m_vGoldDebuffDisplayCTRL->a_fDebuffRemainTime(fRemainSec);
                } else {
                    // A display without the debuff component cannot show the time, so it is taken
                    // down again. Clearing the reference leaves DoTryRemove nothing to destroy.
                    vUI->DestroyUI(m_vGoldDebuffDisplay);
                    m_vGoldDebuffDisplay = nullptr;
                }
            }
        }
    }
    // Comes last because, for a type without an icon, it gives up this whole object.
    ResetIcon();
}

void JQ_BuffItemCtrl::ResetIcon()
{
    // Removes the gray tint of an earlier AncientForce state, as the cases below only ever add
    // one.
    if (m_vBuffIcon) {
        m_vBuffIcon->SetMaterialOverride(nullptr);
    }
    auto UseAtlas = [this](int iAtlas, std::string strSprite) {
        if (!m_vBuffIcon) {
            return;
        }
        // When no atlas source is found, the icon keeps its present atlas and only the sprite name
        // changes.
        if (auto vSource = hud::At(m_vIconAtlas, iAtlas)) {
            m_vBuffIcon->SetAtlas(vSource->GetAtlas());
        }
        m_vBuffIcon->SetSpriteName(std::move(strSprite));
    };
    switch (m_eBuffType) {
    case JQ_BuffType::SubjugateGoldDown:
        UseAtlas(kGoldAtlas, "gold_buff_down");
        break;
    case JQ_BuffType::SubjugateGoldUp:
        UseAtlas(kGoldAtlas, "gold_buff");
        break;
    case JQ_BuffType::DamageUp:
        UseAtlas(kDamageAtlas, "passiv_A_05");
        break;
    case JQ_BuffType::RTRaidRewardBuff1:
    case JQ_BuffType::RTRaidRewardBuff2:
    case JQ_BuffType::RTRaidRewardBuff3:
    case JQ_BuffType::RTRaidRewardBuff4:
        UseAtlas(kGoldAtlas, "gold_buff2");
        break;
    case JQ_BuffType::AncientForce: {
        // Without a current character the icon keeps its picture.
        auto vChar = hud::CurrentChar();
        if (!vChar) {
            break;
        }
        auto vForce = vChar->a_vAncientForce();
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        auto vGroup = vForce && vChartMGR ? vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup,
                                                                                 vForce->a_iSetGroupID())
                                          : nullptr;
        if (vGroup) {
            auto strElement = JQ_ResMGR::GetElementIconName(vGroup->a_eElement());
            // A set without an element has no picture: an unnamed sprite would draw the whole skin.
            if (m_vBuffIcon) {
                m_vBuffIcon->GetObject()->SetActive(!strElement.empty());
            }
            UseAtlas(kElementAtlas, std::move(strElement));
        }
        // Checked even when no item group was found: the tint depends on the character's
        // AncientForceCheck, not on the picture.
        if (m_vBuffIcon && !vChar->AncientForceCheck(vChar) &&
            kGrayMaterial < static_cast<int>(m_vGrayMaterials.size())) {
            const auto& vGray = m_vGrayMaterials[kGrayMaterial];
            // The sprite keeps its atlas picture and takes the material's colour as a tint.
            m_vBuffIcon->SetMaterialOverride(vGray);
        }
        break;
    }
    default:
        // Types without an icon, such as the bonus ziro, take themselves away.
        engine::Object::Destroy(GetObject());
        break;
    }
}

// Takes one frame's time off outside OnFrame. On expiry it sends nothing itself: it hides the icon
// and sets the flag, and the next OnFrame makes the request.
void JQ_BuffItemCtrl::OnPauseTimeCorrection()
{
    if (m_fBuffRemainTime <= 0.0f) {
        return;
    }
    m_fBuffRemainTime -= engine::Time::Delta();
    if (m_fBuffRemainTime <= 0.0f && !m_bDoRecallBuffLoad) {
        if (m_vBuffIcon) {
            m_vBuffIcon->GetObject()->SetActive(false);
        }
        m_bDoRecallBuffLoad = true;
    }
}

// Clears both references after the removal, so a second call does nothing.
void JQ_BuffItemCtrl::DoTryRemove()
{
    if (m_vGoldDebuffDisplay) {
        // The display was added through a UI, so the current UI removes it; plain destruction is
        // the fallback when there is none.
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->DestroyUI(m_vGoldDebuffDisplay);
        } else {
            engine::Object::Destroy(m_vGoldDebuffDisplay);
        }
    }
    m_vGoldDebuffDisplay = nullptr;
    m_vGoldDebuffDisplayCTRL = nullptr;
}

void JQ_BuffItemCtrl::OnBuffDetailInfo()
{
    // The gold-down type shows its details in its own display, so it returns before the reward
    // popup is opened.
    if (m_eBuffType == JQ_BuffType::SubjugateGoldDown) {
        if (m_vGoldDebuffDisplayCTRL) {
            m_vGoldDebuffDisplayCTRL->ResetInfo();
        }
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Opened before the type is looked at, which is why the default case below has to close it
    // again.
    vUI->OpenRewardInfoCTRL();
    auto vPopup = vUI->a_vRewardInfoCTRL();
    if (!vPopup) {
        return;
    }
    auto vShop = JQ_ShopMGR::a_inst();
    switch (m_eBuffType) {
    case JQ_BuffType::SubjugateGoldUp:
        if (auto vRow = PackageRow(JQ_ShopTabType::package, 6001, JQ_ShopGoodsType::subjugate_boost_gold)) {
            vPopup->ResetBuffIconReward(m_eBuffType, vRow, m_fBuffRemainTime);
        }
        break;
    case JQ_BuffType::DamageUp:
        if (auto vRow = PackageRow(JQ_ShopTabType::archive_mail, 400001, JQ_ShopGoodsType::demagebuff)) {
            vPopup->ResetBuffIconReward(m_eBuffType, vRow, m_fBuffRemainTime);
        }
        break;
    case JQ_BuffType::RTRaidRewardBuff1:
    case JQ_BuffType::RTRaidRewardBuff2:
    case JQ_BuffType::RTRaidRewardBuff3:
    case JQ_BuffType::RTRaidRewardBuff4: {
        // Shop rows follow the order of the raid buff types: the first gives 400002, and a type
        // two values above it gives 400004.
        const int iShopID =
            400002 + static_cast<int>(m_eBuffType) - static_cast<int>(JQ_BuffType::RTRaidRewardBuff1);
        vPopup->ResetBuffIconReward(m_eBuffType, vShop ? vShop->GetShopData(iShopID) : nullptr,
                                    m_fBuffRemainTime);
        break;
    }
    case JQ_BuffType::AncientForce:
        // This buff is shown with neither a shop row nor a remaining time.
        vPopup->ResetBuffIconReward(m_eBuffType, nullptr, 0.0f);
        break;
    default:
        vUI->OnCloseRewardInfoCTRL();
        break;
    }
}
