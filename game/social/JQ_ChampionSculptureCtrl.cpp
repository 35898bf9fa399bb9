/*
 * Keeps the hub's statue in step with the arena champion and sells its buff. The frame tick counts
 * down and then starts a refresh, which loads the champion and, if the header named a different
 * one, the details. ParseRemain stores the gear that ResetChampionSculture later puts on the
 * figure. m_bRefreshFlag goes up when a refresh begins and down when a figure is dressed, and no
 * refresh starts while it is up. A tap runs from HitTest through the explanation popup to
 * DoCallAPI, which buys the buff and saves it.
 */
#include "game/social/JQ_ChampionSculptureCtrl.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/social/JQ_SculptureExplanCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_MaterialCtrl.h"

ENGINE_DESCRIBE(JQ_ChampionSculptureCtrl, FIELD(m_vSculptureCapsuleCollider), METHOD(TryCallAPI))

namespace {

// The purchase's reply carries the shop rows but no resources: the row's price is what
// the server took, so the held amount shows it until the next load brings the count.
void TakePrice(JQ_AccountCtrl& vAccount, const JQ_ShopData& vData)
{
    const std::int64_t lPrice = vData.a_iPriceValue();
    switch (vData.a_ePriceType()) {
    case JQ_ShopPriceType::ziro:
        vAccount.AddResources(JQ_ResourceType::ziro, -lPrice);
        break;
    case JQ_ShopPriceType::gold:
        vAccount.AddResources(JQ_ResourceType::gold, -lPrice);
        break;
    // A price of another type changes neither amount.
    default:
        break;
    }
}

} // namespace

void JQ_ChampionSculptureCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    // Without a time manager the delta is 0, so a running countdown stands still.
    UpdateRefreshTime(vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f);
}

void JQ_ChampionSculptureCtrl::UpdateRefreshTime(float fDelta)
{
    // The frame that uses up the time only subtracts; the refresh starts on the next one. With
    // 0.01 left and a delta of 0.016 the time becomes -0.006, and the following frame gets past
    // this test.
    if (m_fRefreshTime > 0.0f) {
        m_fRefreshTime -= fDelta;
        return;
    }
    if (!m_bRefreshFlag) {
        StartRoutine(DoRefresh());
    }
}

engine::Routine JQ_ChampionSculptureCtrl::DoRefresh()
{
    // Raised before the first wait: the time is still at or below zero on the following frames,
    // which would otherwise each start another routine.
    m_bRefreshFlag = true;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    co_await vAccount->DoAPI_LOAD_ARENA_CHAMPION(nullptr);
    // The screen is looked up after the wait, as the player may have left the hub meanwhile. In
    // that case, or when the champion is the same, no details are requested.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub || !m_bCanParseRemain) {
        co_return;
    }
    co_await vAccount->DoAPI_LOAD_ARENA_CHAMPION_INFO(std::to_string(m_btGameDB), m_lCharNo,
                                                      CreateEventDelegate(vHub, "ResetChampionSculpture"));
}

void JQ_ChampionSculptureCtrl::ParseHeader(const engine::Json& vDATA)
{
    if (!vDATA.IsObject() || vDATA.Count() == 0) {
        return;
    }
    // Lowered for each usable header and raised again only for a different number. An empty reply
    // returns before this and keeps the former value.
    m_bCanParseRemain = false;
    // A missing number reads as 0, the member's initial value, so before the first champion such a
    // header counts as no change.
    const std::int64_t lCharNo = JQ_JSONCtrl::GetLONG(vDATA, m_strCharNoKEY, 0);
    // The same champion: its figure stands already.
    if (lCharNo == m_lCharNo) {
        return;
    }
    m_bCanParseRemain = true;
    m_lCharNo = lCharNo;
    m_strName = JQ_JSONCtrl::Get(vDATA, m_strNameKEY).value_or(std::string());
    m_btGameDB = JQ_JSONCtrl::GetBYTE(vDATA, m_strGameDBKEY, 0);
    m_fRefreshTime = static_cast<float>(JQ_JSONCtrl::GetINT(vDATA, m_strRefreshTimeKEY, 0));
}

bool JQ_ChampionSculptureCtrl::ParseRemain(const engine::Json& vDATA)
{
    const auto& vHead = vDATA["table0"][0];
    if (!vHead.IsObject() || vHead.Count() == 0) {
        return false;
    }
    m_lEXP = JQ_JSONCtrl::GetLONG(vHead, m_strExpKEY, 0);
    m_eClassType = JQ_ClassType{JQ_JSONCtrl::GetBYTE(vHead, m_strClassIDKEY, 0)};
    m_strGuildName = JQ_JSONCtrl::Get(vHead, m_strGuildNameKEY).value_or(std::string());
    m_iGuildSymbol = JQ_JSONCtrl::GetINT(vHead, m_strGuildSymbolKEY, -1);
    // The gear is built in a local list and moved in as a whole, so a reply without gear rows
    // keeps the former gear. The character fields above have been replaced by then.
    const auto& vGearRows = vDATA["table1"];
    if (vGearRows.Count() == 0) {
        return false;
    }
    std::vector<Shared<JQ_GearItem>> vGEARs;
    for (const auto& vRow : vGearRows.Items()) {
        vGEARs.push_back(JQ_CharacterRows::MakeGear(vRow, false));
    }
    m_vGEARs = std::move(vGEARs);
    return true;
}

void JQ_ChampionSculptureCtrl::ResetSculpture(Ref<JQ_CameraCtrl> vCamera, Ref<JQ_TopMenuCtrl> vTopMenu,
                                              bool bUse)
{
    m_vCamera3D = std::move(vCamera);
    m_vTopMenu = std::move(vTopMenu);
    m_bUseChampion = bUse;
    a_bSculptureColliderEnable(false);
}

void JQ_ChampionSculptureCtrl::a_bSculptureColliderEnable(bool bEnable)
{
    if (m_vSculptureCapsuleCollider) {
        m_vSculptureCapsuleCollider->SetEnabled(bEnable);
    }
}

void JQ_ChampionSculptureCtrl::ResetChampionSculture(Ref<JQ_CharacterCtrl> vUnit, Shared<JQ_CharacterDB>,
                                                     float fScale, float fOffset)
{
    // Without a unit the former figure stays and the refresh flag is not lowered.
    if (!vUnit) {
        return;
    }
    // A new champion replaces the figure of the former one.
    if (m_vChampionCtrl && m_vChampionCtrl != vUnit) {
        // The same unit may be passed in again; destroying it here would take away the figure that
        // is dressed below.
        engine::Object::Destroy(m_vChampionCtrl->GetObject());
    }
    m_bRefreshFlag = false;
    m_vChampionCtrl = vUnit;
    vUnit->a_iHP(1);
    a_bSculptureColliderEnable(true);
    vUnit->GetObject()->SetParent(GetObject(), false);
    for (const auto& vGear : m_vGEARs) {
        // Gear without item data is passed over and changes no mesh part.
        const auto& vItemData = vGear ? vGear->a_vItemData() : nullptr;
        if (vItemData) {
            vUnit->ResetMeshPart(static_cast<std::uint8_t>(vItemData->a_eMeshPartID()),
                                 vItemData->a_strMeshPack(), {});
        }
    }
    // Comes after the gear loop, so that the reset and the backup apply to the dressed figure.
    for (const auto& vMaterial : vUnit->GetObject()->GetComponentsInChildren<JQ_MaterialCtrl>(true)) {
        vMaterial->ResetMaterials(0);
        vMaterial->Backup();
    }
    vUnit->ResetSCALE(fScale);
    // Dressing a unit that has its gauge already must not create a second one.
    if (vUnit->a_vDynamicGaugeCtrl()) {
        return;
    }
    auto vGauge = vUnit->CreateDynamicGaugeCtrl(JQ_RelationType::alliance, JQ_UnitType::Char);
    if (!vGauge) {
        return;
    }
    // The gauge serves as a name plate here: its bar and symbol are switched off, and the statue's
    // title stands where a guild's name would.
    vGauge->a_vActiveGauge(false);
    vGauge->a_vActiveSymbol(false);
    vGauge->a_fDockingPos(fOffset);
    vGauge->a_strNickname(m_strName);
    vGauge->ResetGuildInfo(engine::Localization::Get("text_key_ui_sculpture_title"), m_iGuildSymbol, true);
}

bool JQ_ChampionSculptureCtrl::HitTest(const engine::Ray& vRay)
{
    if (!m_vSculptureCapsuleCollider || !m_vSculptureCapsuleCollider->IsEnabled()) {
        return false;
    }
    if (!m_vSculptureCapsuleCollider->Raycast(vRay, std::numeric_limits<float>::infinity())) {
        return false;
    }
    // A hit counts only if the current screen opened the explanation; otherwise the caller sees a
    // miss.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    return vUI && vUI->OnOpenSculptureExplanCTRL(ENGINE_CALLBACK(SelfAs<JQ_ChampionSculptureCtrl>(),
                                                                 JQ_ChampionSculptureCtrl, TryCallAPI));
}

void JQ_ChampionSculptureCtrl::TryCallAPI()
{
    StartRoutine(DoCallAPI());
}

engine::Routine JQ_ChampionSculptureCtrl::DoCallAPI()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    co_await vAccount->DoAPI_SCULPTURE_BUFF(m_iSculptureBuffShopID);
    // A refused or failed purchase grants nothing.
    if (vAccount->a_bAPIResultFail()) {
        co_return;
    }
    // The open panel shows the new wait at once, so the blessing is not offered again.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        if (auto vPanel = vUI->a_vSculptureExplanCTRL()) {
            vPanel->ResetBuffTime();
        }
    }
    auto vShopMGR = JQ_ShopMGR::a_inst().TryLock();
    auto vShopData = vShopMGR ? vShopMGR->GetShopData(m_iSculptureBuffShopID) : nullptr;
    // The price is taken before the top menu is redrawn, so the menu shows the reduced amount.
    // Without the shop row neither step runs and no buff is saved.
    if (vShopData) {
        TakePrice(*vAccount.Lock(), *vShopData);
        if (m_vTopMenu) {
            m_vTopMenu->ResetTopValue();
        }
        // The row's reset time is multiplied by 60 on the way: 30 is passed on as 1800.
        co_await vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Entry, JQ_BuffType::DamageUp,
                                           vShopData->a_iResetTime() * 60, nullptr);
    }
}
