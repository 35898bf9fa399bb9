// The screen's half of item growth: the start buttons and their checks, the arguments
// of the growth calls, the completions with their mission progress, the reinforce
// result, and enlarging the bag for odin.

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_OptionChangeCtrl.h"
#include "game/inventory/JQ_ReinforceDirectCtrl.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/ui/JQ_MBType.h"

namespace {

// The grow call always carries ten material slots.
constexpr int kGrowMaterialSlots = 10;

// Null when the chart manager or its account is absent, so every caller tests the result before it
// reads a balance or starts a call.
Ref<JQ_AccountCtrl> Account()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Reads the gear held by a material slot. The result is null for an empty reference and for an
// item that is not gear, so callers test it before taking its GUID or grade.
Shared<JQ_GearItem> SlotGear(const Ref<JQ_ItemCtrl>& vSlot)
{
    return vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
}

// Leaves the wanted tab on the shop manager, where it is kept apart from the scene load. The
// shortage boxes call this when they open, so the tab is already set if the player then agrees to
// go to the shop.
void SetShopCallTab(JQ_ShopTabType eTab)
{
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        vShopMGR->a_eShopCallTabType(eTab);
    }
}

void SetCollider(const Ref<engine::Object>& vObject, bool bActive)
{
    if (!vObject) {
        return;
    }
    // An object can carry more than one touch collider. They are all switched together, or the
    // object would still answer touches through the one left on.
    for (auto& vCollider : vObject->GetComponents<engine::TouchCollider>()) {
        vCollider->SetEnabled(bActive);
    }
}

void PlayForward(const Ref<engine::Object>& vObject)
{
    if (auto vTween = vObject ? vObject->GetComponent<engine::TweenAlpha>() : nullptr) {
        // Rewinding first lets the effect run again on the second and later growths, when the
        // tween already stands at its end.
        vTween->ResetToBeginning();
        vTween->PlayForward();
    }
}

void ShowObject(const Ref<engine::Object>& vObject)
{
    if (vObject) {
        vObject->SetActive(true);
    }
}

// A material object back where its flight starts: unmoved, full size, untinted.
void ResetMaterialObject(const Ref<engine::Object>& vObject)
{
    if (!vObject) {
        return;
    }
    if (auto vTween = vObject->GetComponent<engine::TweenPosition>()) {
        vTween->ResetToBeginning();
    }
    vObject->SetLocalScale(glm::vec3(1.0f));
    if (auto vSprite = vObject->GetComponent<engine::Sprite>()) {
        vSprite->SetColor(glm::vec4(1.0f));
    }
}

// Finds the panel of a tab and the controller of type T on it. Null means either that the tab has
// no panel or that the panel lacks that component, and the getters below pass this on, so each use
// needs its own test.
template <class T> Ref<T> PanelCtrl(JQ_InventoryUI& vScreen, JQ_InventoryUI::JQ_InventoryTabType eTab)
{
    auto vPanel = vScreen.GetInventoryTabList(eTab);
    return vPanel ? vPanel->GetComponent<T>() : nullptr;
}

} // namespace

Ref<JQ_GrowItemCtrl> JQ_InventoryUI::GetGrowItemCtrl()
{
    return PanelCtrl<JQ_GrowItemCtrl>(*this, JQ_InventoryTabType::grow);
}

Ref<JQ_MixItemCtrl> JQ_InventoryUI::GetMixItemCtrl()
{
    return PanelCtrl<JQ_MixItemCtrl>(*this, JQ_InventoryTabType::mix);
}

Ref<JQ_AdvancementItemCtrl> JQ_InventoryUI::GetAdvancementItemCtrl()
{
    return PanelCtrl<JQ_AdvancementItemCtrl>(*this, JQ_InventoryTabType::advancement);
}

Ref<JQ_TranscendItemCtrl> JQ_InventoryUI::GetTranscendItemCtrl()
{
    return PanelCtrl<JQ_TranscendItemCtrl>(*this, JQ_InventoryTabType::transcend);
}

Ref<JQ_ReinforceItemCtrl> JQ_InventoryUI::GetReinforceItemCtrl()
{
    return PanelCtrl<JQ_ReinforceItemCtrl>(*this, JQ_InventoryTabType::reinforce);
}

Ref<JQ_OptionChangeCtrl> JQ_InventoryUI::GetOptionChangeCtrl()
{
    return PanelCtrl<JQ_OptionChangeCtrl>(*this, JQ_InventoryTabType::option_change);
}

// Ends whichever growth mode is open and goes back to the equip list. The grow and mix panels are
// cleaned only while they are showing, and the transcend panel whenever its controller exists.
// GrowRoutine also comes here after a failed grow.
void JQ_InventoryUI::OnReturnInventoryEquip()
{
    ResetEquipTAB();
    auto vGrowPanel = GetInventoryTabList(JQ_InventoryTabType::grow);
    auto vGrow = GetGrowItemCtrl();
    // The controller was found through this same panel, so a controller that is not null means
    // vGrowPanel can be used without a test of its own.
    if (vGrow && vGrowPanel->IsActiveSelf()) {
        // The picked materials go before the panel redraws, so ResetGrowItemList works on an empty
        // list and the next grow cannot start with the old picks.
        vGrow->a_vGrowItemList().clear();
        vGrow->ResetGrowItemList();
        vGrow->EnableAllAutoRegMark(false);
    }
    auto vMixPanel = GetInventoryTabList(JQ_InventoryTabType::mix);
    auto vMix = GetMixItemCtrl();
    if (vMix && vMixPanel->IsActiveSelf()) {
        vMix->a_bOnMatItem(false);
        vMix->UpdateOptionLabel();
    }
    auto vOptionPanel = GetInventoryTabList(JQ_InventoryTabType::option_change);
    if (vOptionPanel && vOptionPanel->IsActiveSelf()) {
        vOptionPanel->SetActive(false);
    }
    if (auto vTranscend = GetTranscendItemCtrl()) {
        vTranscend->CloseOnClear();
    }
    // The target is dropped before the equip mode is set up. The list filter and the API calls
    // read m_vTargetItem, and a leftover target would still count as the item being grown.
    m_vTargetItem = nullptr;
    InitChar();
    InitInventoryType(JQ_InventoryType::equip, nullptr);
}

void JQ_InventoryUI::OnTopMenuBack()
{
    // Back works in two steps: from any growth mode it returns to the equip list, and only from
    // there does it leave the screen through the back loader. With no loader set, the press does
    // nothing.
    if (m_eInvenType != JQ_InventoryType::equip) {
        OnReturnInventoryEquip();
    } else if (m_vBackLoader) {
        m_vBackLoader->GoBACK();
    }
}

// Unlike the back button, this one does nothing in the equip mode, because the bag is already what
// the screen shows.
void JQ_InventoryUI::OnTopMenuBag()
{
    if (m_eInvenType != JQ_InventoryType::equip) {
        OnReturnInventoryEquip();
    }
}

// ---- Grow ----

void JQ_InventoryUI::OnItemGrowthBtnClick()
{
    // The ordinary button pays in gold, whatever an abandoned odin offer left behind.
    if (auto vGrow = GetGrowItemCtrl()) {
        vGrow->a_bFastGrowth(false);
    }
    OnItemGrowthStartBtnClick();
}

// First step of the paid grow: it only asks. The fast flag is set in OnFastGrowthOK, so closing
// this box leaves the choice of gold or odin as it was.
void JQ_InventoryUI::OnFastGrowth()
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow) {
        return;
    }
    if (vGrow->a_vGrowItemList().empty()) {
        OnPopupNoGrowMaterial();
        return;
    }
    // The question names the odin the panel shows and the grow charges.
    std::string strMSG = engine::Localization::Get("text_key_ui_rapid_growth_use_ziro");
    // The price takes the place of the two characters of the marker. A translation without the
    // marker is shown unchanged; replacing at npos would throw.
    if (const auto iPos = strMSG.find("%1"); iPos != std::string::npos) {
        strMSG.replace(iPos, 2, InsertComma(std::to_string(vGrow->a_iRequireGrowCash())));
    }
    InventoryMessageBox(strMSG, ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFastGrowthOK));
}

void JQ_InventoryUI::OnPopupNoGrowMaterial()
{
    DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_grow_pick_material"),
                 {"text_key_ui_ok"}, {});
}

// Sets the payment to odin and joins the ordinary path, so the player gets the second question of
// OnItemGrowthStartBtnClick before anything is sent.
void JQ_InventoryUI::OnFastGrowthOK()
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow) {
        return;
    }
    // The flag must be set before the start step runs, since that step picks its text and its
    // price from it.
    vGrow->a_bFastGrowth(true);
    OnItemGrowthStartBtnClick();
}

// Common to both ways of paying. It checks for materials and asks for confirmation, while balances
// and rare materials are checked in StartGrowth, after the player has said yes.
void JQ_InventoryUI::OnItemGrowthStartBtnClick()
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow) {
        return;
    }
    if (vGrow->a_vGrowItemList().empty()) {
        OnPopupNoGrowMaterial();
        return;
    }
    // The question names the price the grow charges: odin for a fast grow, else gold.
    const bool bFast = vGrow->a_bFastGrowth();
    const std::string strMSG = engine::Format(
        engine::Localization::Get(bFast ? "text_key_ui_ask_do_upgrade_ziro" : "text_key_ui_ask_do_upgrade"),
        bFast ? vGrow->a_iRequireGrowCash() : vGrow->a_iRequireGrowGold());
    DoMessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
                 {ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, StartGrowth), nullptr});
}

// Runs when the question is confirmed. IsPopup both checks and opens the box for the first
// problem, so a true result means the player has been told and nothing more is to be done here.
void JQ_InventoryUI::StartGrowth()
{
    if (!IsPopup()) {
        DoAPI_ITEM_GROW(false);
    }
}

// The tutorial grow goes straight to the call, without the confirmation and without the balance
// and rarity checks of IsPopup. It still needs at least one picked material.
void JQ_InventoryUI::OnTutorialItemGrow()
{
    auto vGrow = GetGrowItemCtrl();
    if (vGrow && !vGrow->a_vGrowItemList().empty()) {
        DoAPI_ITEM_GROW(true);
    }
}

// Gathers the arguments from the grow panel and the target, then hands them to GrowRoutine.
// Nothing happens, and touches stay on, when the panel or the target is absent.
void JQ_InventoryUI::DoAPI_ITEM_GROW(bool bTutorial)
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow || !m_vTargetItem) {
        return;
    }
    const auto& vList = vGrow->a_vGrowItemList();
    // Entry i belongs to picked slot i, and unused entries stay 0. With three picked items the
    // call carries three GUIDs followed by seven zeros, and a count of 3.
    std::vector<std::int64_t> vMatSerialNo(kGrowMaterialSlots, 0);
    // The second bound keeps the copy within the ten entries, however long the picked list is.
    for (std::size_t i = 0; i < vList.size() && i < vMatSerialNo.size(); ++i) {
        if (auto vGear = SlotGear(vList[i])) {
            vMatSerialNo[i] = vGear->a_lGUID();
        }
    }
    // Touches go off before the request starts, so the player cannot change the picked materials
    // while the answer is awaited. GrowRoutine turns them on again after a failure, and FillList
    // does so when it finishes a gear list.
    OnGrowthCollider(false);
    StartRoutine(GrowRoutine(vGrow->a_bFastGrowth(), bTutorial, m_vTargetItem->a_lGUID(),
                             static_cast<int>(vList.size()), std::move(vMatSerialNo)));
}

// The arguments are taken by value because the coroutine outlives the call that starts it. A
// reference to the caller's serial vector would dangle once DoAPI_ITEM_GROW returned at the first
// suspension.
engine::Routine JQ_InventoryUI::GrowRoutine(bool bCash, bool bTutorial, std::int64_t lTargetGUID,
                                            int iMatCount, std::vector<std::int64_t> vMatSerialNo)
{
    auto vAccount = Account();
    if (vAccount) {
        co_await vAccount->DoAPI_ITEM_GROW(bCash, bTutorial, lTargetGUID, iMatCount, std::move(vMatSerialNo));
    }
    // The completion runs only after a success; anything else would leave the grid
    // without touches until the panel is left.
    if (!vAccount || !vAccount->a_bDBSync() || vAccount->a_bAPIResultFail()) {
        // Touches are given back before the return to the equip list, while m_vTabItemList still
        // names the slots that were switched off.
        OnGrowthCollider(true);
        OnReturnInventoryEquip();
    }
}

// Switches touches for the listed item slots and for the grade selectors together, since both can
// change what is picked. It works on m_vTabItemList, so slots added after the call are not
// affected by it.
void JQ_InventoryUI::OnGrowthCollider(bool bActive)
{
    for (const auto& vSlot : m_vTabItemList) {
        if (vSlot) {
            SetCollider(vSlot->GetObject(), bActive);
        }
    }
    for (const auto& vSelector : m_vSelectGradeCollider) {
        SetCollider(vSelector, bActive);
    }
}

// ---- Mix, advancement, transcend ----

void JQ_InventoryUI::OnItemMixStartBtnClick()
{
    auto vMix = GetMixItemCtrl();
    // IsPopup stands last because it opens a box. Placed earlier, a press without a material could
    // bring up a shortage message for a mix that cannot start anyway.
    if (vMix && vMix->a_bOnMatItem() && vMix->a_vMatItem() && !IsPopup()) {
        DoAPI_ITEM_MIX();
    }
}

void JQ_InventoryUI::DoAPI_ITEM_MIX()
{
    auto vMix = GetMixItemCtrl();
    auto vAccount = Account();
    if (!vMix || !vMix->a_vMatItem() || !m_vTargetItem || !vAccount) {
        return;
    }
    // The target's reinforce level is noted on the panel before the request goes out, because the
    // item may have changed by the time the result is shown.
    vMix->a_iOriginReinforce(m_vTargetItem->a_iReinforce());
    StartRoutine(vAccount->DoAPI_ITEM_MIX(m_vTargetItem->a_lGUID(), vMix->a_vMatItem()->a_lGUID()));
}

void JQ_InventoryUI::OnItemAdvancementStartBtnClick(UIObject vButton)
{
    if (!vButton) {
        return;
    }
    auto vAdvancement = GetAdvancementItemCtrl();
    auto vAccount = Account();
    // A negative stone requirement blocks the start, while 0 is accepted. IsPopup comes after that
    // test, so no box opens for an advancement that the panel does not offer.
    if (vAdvancement && vAdvancement->a_iRequireElementalStone() >= 0 && !IsPopup() && m_vTargetItem &&
        vAccount) {
        // The advancement takes no material.
        StartRoutine(vAccount->DoAPI_ITEM_ADVANCE(m_vTargetItem->a_lGUID(), 0));
    }
}

void JQ_InventoryUI::OnItemTranscendStartBtnClick()
{
    auto vTranscend = GetTranscendItemCtrl();
    // The same order as for the mix: the material is checked first, and IsPopup, which may open a
    // box, comes last.
    if (vTranscend && vTranscend->a_bOnMatItem() && vTranscend->a_vMatItem() && !IsPopup()) {
        DoAPI_ITEM_TRANS();
    }
}

// Sends the target first and the material second. Both are tested again here, so the method can be
// called without going through the button.
void JQ_InventoryUI::DoAPI_ITEM_TRANS()
{
    auto vTranscend = GetTranscendItemCtrl();
    auto vAccount = Account();
    if (!vTranscend || !vTranscend->a_vMatItem() || !m_vTargetItem || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_ITEM_TRANS(m_vTargetItem->a_lGUID(), vTranscend->a_vMatItem()->a_lGUID()));
}

// Plays the moment of fusion: the white flash, then the effect object, and the material set put
// back to its starting look so that the next mix begins from there. The advancement and transcend
// versions follow the same three steps with their own objects.
void JQ_InventoryUI::OnShowMixEffect()
{
    PlayForward(GetInventoryObject(JQ_InventoryObjectType::mix_white_effect));
    ShowObject(GetInventoryObject(JQ_InventoryObjectType::mix_uifx));
    ResetMaterialObject(GetInventoryObject(JQ_InventoryObjectType::ui_mat_item_set));
}

void JQ_InventoryUI::OnShowAdvancementEffect()
{
    PlayForward(GetInventoryObject(JQ_InventoryObjectType::advancement_white_effect));
    ShowObject(GetInventoryObject(JQ_InventoryObjectType::advencement_uifx));
    ResetMaterialObject(GetInventoryObject(JQ_InventoryObjectType::img_elemental_stone));
}

void JQ_InventoryUI::OnShowTranscendEffect()
{
    PlayForward(GetInventoryObject(JQ_InventoryObjectType::transcend_white_effect));
    ShowObject(GetInventoryObject(JQ_InventoryObjectType::transcend_uifx));
    ResetMaterialObject(GetInventoryObject(JQ_InventoryObjectType::ui_mat_transcend_item_set));
}

// ---- Checks and their boxes ----

bool JQ_InventoryUI::IsPopup()
{
    if (IsLowGold()) {
        OnPopupLowGold();
        return true;
    }
    // Outside the grow mode the need stays at the 0 passed in, so only a fast grow can ask for an
    // amount above zero here.
    if (IsLowZiro(0)) {
        auto vGrow = GetGrowItemCtrl();
        if (!vGrow) {
            return false;
        }
        // The fast flag is dropped with the failed attempt, so a later grow is priced in gold
        // until the player chooses odin again.
        vGrow->a_bFastGrowth(false);
        OnPopupLowZiro();
        return true;
    }
    if (IsLowResource()) {
        OnPopupLowResource();
        return true;
    }
    if (IsGrowItemRare()) {
        OnPopupRareItem();
        return true;
    }
    return false;
}

// Picks the price from the panel of the current mode and compares it with the account's gold.
// Modes without a case, and modes whose panel is absent, need 0. With no account the answer is
// false.
bool JQ_InventoryUI::IsLowGold()
{
    int iNeed = 0;
    switch (m_eInvenType) {
    case JQ_InventoryType::grow:
        if (auto vGrow = GetGrowItemCtrl()) {
            // A fast grow is paid in odin, so it needs no gold. With a gold price of 500 and 200
            // gold, the ordinary grow is refused here and the fast one goes on to the odin check.
            iNeed = vGrow->a_bFastGrowth() ? 0 : vGrow->a_iRequireGrowGold();
        }
        break;
    case JQ_InventoryType::mix:
        if (auto vMix = GetMixItemCtrl()) {
            iNeed = vMix->a_iRequireGold();
        }
        break;
    case JQ_InventoryType::advancement:
        if (auto vAdvancement = GetAdvancementItemCtrl()) {
            iNeed = vAdvancement->a_iRequireGold();
        }
        break;
    case JQ_InventoryType::transcend:
        if (auto vTranscend = GetTranscendItemCtrl()) {
            iNeed = vTranscend->a_iRequireGold();
        }
        break;
    default:
        break;
    }
    auto vAccount = Account();
    // An exact balance is enough: 500 gold against a price of 500 is not low.
    return vAccount && vAccount->a_lGold() < iNeed;
}

// The argument is the amount to test for, except during a fast grow, where the price on the panel
// replaces it.
bool JQ_InventoryUI::IsLowZiro(int iZiro)
{
    int iNeed = iZiro;
    if (m_eInvenType == JQ_InventoryType::grow) {
        auto vGrow = GetGrowItemCtrl();
        if (vGrow && vGrow->a_bFastGrowth()) {
            iNeed = vGrow->a_iRequireGrowCash();
        }
    }
    auto vAccount = Account();
    return vAccount && vAccount->a_lZiro() < iNeed;
}

// Only advancement uses elemental stones. The element of the panel's item decides which of the
// account's stone balances is compared with the requirement.
bool JQ_InventoryUI::IsLowResource()
{
    if (m_eInvenType != JQ_InventoryType::advancement) {
        return false;
    }
    auto vAdvancement = GetAdvancementItemCtrl();
    auto vAccount = Account();
    if (!vAdvancement || !vAdvancement->a_vItem() || !vAccount) {
        return false;
    }
    const auto eElement = vAdvancement->a_vItem()->GetElementType(false, nullptr);
    return vAccount->GetElementalHalcon(eElement) < vAdvancement->a_iRequireElementalStone();
}

// Looks for a picked material of a higher grade than the target. A material of the same grade
// raises no question, and the search stops at the first higher one.
bool JQ_InventoryUI::IsGrowItemRare()
{
    auto vGrow = GetGrowItemCtrl();
    if (!m_vTargetItem || !vGrow) {
        return false;
    }
    for (const auto& vSlot : vGrow->a_vGrowItemList()) {
        auto vGear = SlotGear(vSlot);
        if (vGear && vGear->a_eGrade() > m_vTargetItem->a_eGrade()) {
            return true;
        }
    }
    return false;
}

void JQ_InventoryUI::OnPopupLowGold()
{
    InventoryMessageBox(engine::Localization::Get("text_key_ui_gold_shortage"), nullptr);
    SetShopCallTab(JQ_ShopTabType::upgrade_stone);
}

void JQ_InventoryUI::OnPopupLowZiro()
{
    // Confirming leads to OnPopupGoShop, which loads the shop scene. The tab set on the next line
    // is stored while the box is still open.
    InventoryMessageBox(engine::Localization::Get("text_key_ui_ziro_shortage"),
                        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnPopupGoShop));
    SetShopCallTab(JQ_ShopTabType::jewel);
}

void JQ_InventoryUI::OnPopupLowResource()
{
    InventoryMessageBox(engine::Localization::Get("text_key_ui_elemental_shortage"),
                        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnPopupGoShop));
    SetShopCallTab(JQ_ShopTabType::package);
}

// This box is a question, not a refusal: confirming it carries on with the grow.
void JQ_InventoryUI::OnPopupRareItem()
{
    InventoryMessageBox(engine::Localization::Get("text_key_ui_rare_material"),
                        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnPopupRareItemOK));
}

void JQ_InventoryUI::OnPopupGoShop(UIObject vObj)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneShop, {}, {}, glm::vec3(0.0f), glm::vec3(0.0f));
    }
}

void JQ_InventoryUI::OnPopupRareItemOK(UIObject vObj)
{
    if (m_eInvenType == JQ_InventoryType::grow) {
        // The call is made directly and not through StartGrowth, because IsPopup would find the
        // same rare material and ask again without end.
        DoAPI_ITEM_GROW(false);
    }
}

// ---- Completions ----

void JQ_InventoryUI::OnAPI_ITEM_GROW_COMPLETE()
{
    auto vGrow = GetGrowItemCtrl();
    if (!vGrow || !vGrow->a_vItem()) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        using MCT = JQ_MissionConditionType;
        const int iUpgrade = vGrow->a_vItem()->a_iUpgrade();
        // Counts by the number of materials used. Growing with four materials passes 4 here,
        // whatever level the item reached.
        vMissionMGR->AddMissionValue(MCT::gear_levelup, static_cast<int>(vGrow->a_vGrowItemList().size()));
        // The level missions count whatever the kind of the grown item.
        for (const auto eLevel : {MCT::weapon_lv, MCT::armor_lv, MCT::accessory_lv}) {
            JQ_MissionMGR::ValueSet vValues;
            // Each pass makes a fresh set, so it holds one level condition. For an item now at
            // upgrade 12 the three sets carry 12 under weapon_lv, armor_lv and accessory_lv in
            // turn, each beside a gear_levelup of 1.
            vValues[MCT::gear_levelup] = 1;
            vValues[eLevel] = iUpgrade;
            vMissionMGR->AddMissionValue(vValues);
        }
        vMissionMGR->ProgressMission();
    }
    StartRoutine(OnAPI_MISSION_UPDATE(JQ_InventoryTabType::grow));
}

void JQ_InventoryUI::OnAPI_ITEM_MIX_COMPLETE()
{
    if (!GetMixItemCtrl()) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gear_mix, 1);
        // A mix counts twice, once for its own missions and once for those that accept either a
        // mix or an advancement. The advancement completion adds to the same shared condition.
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gear_mixadv, 1);
        vMissionMGR->ProgressMission();
    }
    StartRoutine(OnAPI_MISSION_UPDATE(JQ_InventoryTabType::mix));
}

void JQ_InventoryUI::OnAPI_ITEM_ADVANCE_COMPLETE()
{
    if (!GetAdvancementItemCtrl()) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gear_advanced, 1);
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gear_mixadv, 1);
        vMissionMGR->ProgressMission();
    }
    StartRoutine(OnAPI_MISSION_UPDATE(JQ_InventoryTabType::advancement));
}

void JQ_InventoryUI::OnAPI_ITEM_TRANS_COMPLETE()
{
    if (!GetTranscendItemCtrl()) {
        return;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gear_transcend, 1);
        vMissionMGR->ProgressMission();
    }
    StartRoutine(OnAPI_MISSION_UPDATE(JQ_InventoryTabType::transcend));
}

// Sends the mission progress, waits for the reply, then starts the result sequence of the given
// panel. Without an account the wait is skipped and the panel starts at once.
engine::Routine JQ_InventoryUI::OnAPI_MISSION_UPDATE(JQ_InventoryTabType eType)
{
    if (auto vAccount = Account()) {
        co_await vAccount->DoAPI_MISSIONS_UPDATE(nullptr);
    }
    // The panels are looked up only after the wait, because the screen can change while the
    // request is running.
    switch (eType) {
    case JQ_InventoryTabType::grow:
        if (auto vGrow = GetGrowItemCtrl()) {
            vGrow->OnItemGrowthStart();
        }
        break;
    case JQ_InventoryTabType::mix:
        if (auto vMix = GetMixItemCtrl()) {
            vMix->OnItemMixStart();
        }
        break;
    case JQ_InventoryTabType::advancement:
        if (auto vAdvancement = GetAdvancementItemCtrl()) {
            vAdvancement->OnItemAdvancementStart();
        }
        break;
    case JQ_InventoryTabType::transcend:
        if (auto vTranscend = GetTranscendItemCtrl()) {
            vTranscend->OnItemTranscendStart();
        }
        break;
    case JQ_InventoryTabType::sell_all:
        if (GetInventoryTabList(JQ_InventoryTabType::sell_all)) {
            OnAPIItemSellComplete();
        }
        break;
    default:
        break;
    }
}

// Applies a reinforce result to the target on the client and shows it. The change is added to the
// current level, so level 4 with a change of 1 becomes 5, and a negative change lowers it.
void JQ_InventoryUI::CompleteReinforceUI(int iChange)
{
    auto vReinforce = GetReinforceItemCtrl();
    if (!m_vTargetItem || !vReinforce) {
        return;
    }
    m_vTargetItem->a_iReinforce(m_vTargetItem->a_iReinforce() + iChange);
    // The stats are worked out after the level is set and before the panel gets the item, so the
    // panel and its costs are refreshed from the new values.
    m_vTargetItem->UpdateSTATs();
    vReinforce->a_vItem(m_vTargetItem);
    vReinforce->ResetCost();
    const auto eCostType = vReinforce->a_eCostType();
    if (eCostType == JQ_ReinforceCostType::back) {
        vReinforce->ResetINFO(true, iChange);
        // Only a gain is announced in chat, with the level already raised above. A change of 0 or
        // less just refreshes the panel.
        if (iChange > 0) {
            JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Reinforce_level, SHOW_ACTION_TYPE::None,
                                      m_vTargetItem->a_iReinforce(), Shared<JQ_ItemBase>(m_vTargetItem));
        }
        return;
    }
    auto vPopup = AddDynamicUI("Prefabs/UI/Common/popup_reinforce_direct", PopupParent(), {});
    auto vDirect = vPopup ? vPopup->GetComponent<JQ_ReinforceDirectCtrl>() : nullptr;
    // Stored even when it is null, so the screen does not keep the controller of an earlier result
    // popup.
    a_vReinforceDirectCtrl(vDirect);
    if (vDirect) {
        vDirect->ResetCtrl(vReinforce, iChange, eCostType == JQ_ReinforceCostType::premium);
    }
}

// ---- Bag level-up ----

void JQ_InventoryUI::OnInventoryLevelup()
{
    auto vCHAR = a_vCharacterDB();
    auto vAccount = Account();
    if (!vCHAR || !vAccount) {
        return;
    }
    // A need below 1 stands for a bag that cannot grow further. This is tested before the balance,
    // which would otherwise pass and lead to an offer at no price.
    if (vCHAR->a_iInvenNeedZiro() < 1) {
        DoMessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_inven_levelup_error_max"),
                     {"text_key_ui_ok"}, {});
        return;
    }
    if (vAccount->a_lZiro() < vCHAR->a_iInvenNeedZiro()) {
        OnPopupLowZiro();
        return;
    }
    DoMessageBox(JQ_MBType::TwoButton,
                 engine::Format(engine::Localization::Get("text_key_ui_inven_levelup"),
                                {vCHAR->a_iInvenNeedZiro(), vCHAR->a_iInvenNextCount()}),
                 {"text_key_ui_ok", "text_key_ui_cancel"},
                 {ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnInvenLevelupAPI), nullptr});
}

// Runs on the player's yes. The price was checked before the question, and the outcome is judged
// in OnInvenLevelupAPIComplete by the size of the bag.
void JQ_InventoryUI::OnInvenLevelupAPI()
{
    auto vCHAR = a_vCharacterDB();
    auto vAccount = Account();
    if (!vAccount) {
        return;
    }
    // The size is noted before the request so the completion can compare. From 50 slots, only a
    // result above 50 is announced.
    m_iInvenCountBeforeLevelup = vCHAR ? vCHAR->a_iInvenCountMAX() : 0;
    StartRoutine(vAccount->DoAPI_INVEN_LEVELUP(
        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnInvenLevelupAPIComplete)));
}

void JQ_InventoryUI::OnInvenLevelupAPIComplete()
{
    // The account runs this whatever the outcome: only a grown bag is announced.
    ResetInvenCount();
    auto vCHAR = a_vCharacterDB();
    if (!vCHAR || vCHAR->a_iInvenCountMAX() <= m_iInvenCountBeforeLevelup) {
        return;
    }
    DoMessageBox(JQ_MBType::OneButton,
                 engine::Format(engine::Localization::Get("text_key_ui_inven_levelup_complete"),
                                {vCHAR->a_iInvenCountMAX()}),
                 {"text_key_ui_ok"}, {});
}
