/*
 * Runs the card reveal for shop, mission, mail and raid rewards: cards are dealt face down, turn
 * on request and show what was won. ResetShopResultItem comes first, as it sets the reward type,
 * layout and card count that the other methods read. The card state then moves on in
 * OnLastItemTweenFinished and again in OnRotationFinished, and CheckShowPopup uses it to choose
 * between opening the cards and closing. Closing puts the old sky back, informs the controller the
 * reward came from and destroys the object.
 */
#include "game/shop/JQ_ShopResultItemCtrl.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageUI.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/stage/JQ_PlayUI.h"

ENGINE_DESCRIBE(JQ_ShopResultItemCtrl, FIELD(m_vBackGround), FIELD(m_vResultCardType), FIELD(m_vCards),
                FIELD(m_vAllOpenButton), FIELD(m_vCloseButton), FIELD(m_eNormalGradeType),
                FIELD(m_eRareGradeType), FIELD(m_eSpecialGradeType), FIELD(m_vParticleBackGround),
                FIELD(m_vParticle), FIELD(m_vFrontParticle), FIELD(m_vItemShow), FIELD(m_vHighlights),
                FIELD(m_vOpenButtonText), FIELD(m_vSkyBoxMaterial), FIELD(m_vAudioSource), METHOD(PickCard),
                METHOD(OnRotationFinished), METHOD(OnLastItemTweenFinished), METHOD(ResetCurrentCardState),
                METHOD(OnAllOpenBtnClicked), METHOD(OnCloseBtnClicked), METHOD(CheckShowPopup))

namespace {

constexpr const char* kBackLayer = "BackUI";
constexpr const char* kEffectLayer = "UIEffect";
// Backs 0, 1 and 2 stand for rising grades: ResetBackSprite shows one of them and HideBackSprite
// hides them all.
constexpr int kBackCount = 3;

bool Shown(const Ref<engine::Object>& vObject)
{
    return vObject && vObject->IsActiveSelf();
}

Ref<JQ_ItemCtrl> SlotOf(const Ref<engine::Object>& vCard)
{
    return vCard ? vCard->GetComponent<JQ_ItemCtrl>() : nullptr;
}

Ref<engine::TweenRotation> TurnOf(const Ref<engine::Object>& vCard)
{
    return vCard ? vCard->GetComponent<engine::TweenRotation>() : nullptr;
}

// Gives null when the manager, the account or the item is absent; EnableItemCtrl then leaves the
// slot as it was or marks the card as itemless.
Shared<JQ_ItemBase> AccountItem(std::int64_t lGUID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->GetItem(lGUID) : nullptr;
}

void OpenShiftSuggestion()
{
    if (auto vShift = JQ_ShiftItemMGR::a_inst()) {
        vShift->DoOpenShiftCtrl(nullptr);
    }
}

} // namespace

// Null stands for an index out of range as well as for an unset entry, so callers can loop over
// the full range and skip what is not there.
Ref<engine::Object> JQ_ShopResultItemCtrl::Card(int iIndex) const
{
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_vCards.size() || !m_vCards[iIndex]) {
        return nullptr;
    }
    return m_vCards[static_cast<std::size_t>(iIndex)]->GetObject();
}

int JQ_ShopResultItemCtrl::CardIndex(const Ref<engine::Object>& vObj) const
{
    for (std::size_t i = 0; i < m_vCards.size(); ++i) {
        // The test of vObj matters: Card gives null for an unset entry, and a null object would
        // otherwise match it instead of yielding -1.
        if (vObj && Card(static_cast<int>(i)) == vObj) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool JQ_ShopResultItemCtrl::LayoutShown(JQ_ShopResultItemType eType) const
{
    // The enum value doubles as the index into m_vResultCardType.
    return Shown(At(m_vResultCardType, static_cast<int>(eType)));
}

bool JQ_ShopResultItemCtrl::HasRandResource() const
{
    // Only a mission reward brings random resources; a list left from an earlier reward
    // must not turn a shop draw into a resource card.
    if (m_eCurrentRewardType != JQ_RewardType::Mission) {
        return false;
    }
    auto vShop = JQ_ShopMGR::a_inst();
    return vShop && !vShop->a_vRandResourceItem().empty();
}

void JQ_ShopResultItemCtrl::ClearRandResource()
{
    // The list belongs to mission rewards; any other reward leaves it untouched.
    if (m_eCurrentRewardType != JQ_RewardType::Mission) {
        return;
    }
    if (auto vShop = JQ_ShopMGR::a_inst()) {
        vShop->a_vRandResourceItem().clear();
    }
}

bool JQ_ShopResultItemCtrl::IsNotItemCard(int iIndex) const
{
    return iIndex >= 0 && static_cast<std::size_t>(iIndex) < m_vNotItemCards.size() &&
           m_vNotItemCards[static_cast<std::size_t>(iIndex)];
}

void JQ_ShopResultItemCtrl::MarkNotItemCard(int iIndex)
{
    // The flag for the whole screen is set in any case, while the mark for one card needs a valid
    // index: a -1 from CardIndex marks none.
    m_bNotItemCheck = true;
    if (iIndex >= 0 && static_cast<std::size_t>(iIndex) < m_vNotItemCards.size()) {
        m_vNotItemCards[static_cast<std::size_t>(iIndex)] = true;
    }
}

void JQ_ShopResultItemCtrl::ShowOpenButton(bool bShow)
{
    SetActive(m_vAllOpenButton, bShow);
    if (m_vOpenButtonText) {
        // The text follows m_eCurrentType, so the layout has to be stored before the button is
        // shown.
        m_vOpenButtonText->SetText(engine::Localization::Get(
            m_eCurrentType == JQ_ShopResultItemType::One ? "text_key_ui_open" : "text_key_all_open"));
    }
}

void JQ_ShopResultItemCtrl::ShowCloseButton(bool bShow)
{
    SetActive(m_vCloseButton, bShow);
}

// ---- Opening ----

void JQ_ShopResultItemCtrl::ResetShopResultItem(JQ_ShopResultItemType eCardType, JQ_RewardType eRewardType,
                                                SHOW_ACTION_TYPE eShowOffType, int iCardCount)
{
    // Stored before anything else, because EnableItemCtrl, ResetBackSprite and ShowOpenButton
    // below all depend on these values.
    m_eCurrentRewardType = eRewardType;
    m_eCurrentType = eCardType;
    m_eShowOffType = eShowOffType;
    // In the ten-card layout the close button waits until as many cards have turned as this count
    // says. A count above the number of cards would never be reached, hence the cap.
    m_iCurrentCardCount = std::min(iCardCount, m_iCardMAX);
    SetActive(At(m_vResultCardType, static_cast<int>(JQ_ShopResultItemType::One)),
              eCardType == JQ_ShopResultItemType::One);
    SetActive(At(m_vResultCardType, static_cast<int>(JQ_ShopResultItemType::Ten)),
              eCardType == JQ_ShopResultItemType::Ten);
    ShowCloseButton(false);
    ShowOpenButton(false);
    if (eCardType == JQ_ShopResultItemType::Ten) {
        m_bResultTween = true;
        for (int i = 0; i < m_iCurrentCardCount; ++i) {
            auto vCard = Card(i);
            if (!vCard) {
                continue;
            }
            vCard->SetActive(true);
            // The item goes in before the back is chosen, since ResetBackSprite picks the back
            // from the grade of the item in the slot.
            EnableItemCtrl(vCard, i, false);
            ResetBackSprite(vCard);
            EnableTweenSet(vCard, true);
        }
    } else if (eCardType == JQ_ShopResultItemType::One) {
        // The single card has a place of its own in m_vCards but takes reward entry 0. Its index
        // must not lie below m_iCardMAX, or the loop that hides the other cards would hide it too.
        auto vCard = Card(m_iOneCardIndex);
        EnableItemCtrl(vCard, 0, false);
        ResetBackSprite(vCard);
        EnableTweenSet(vCard, true);
        SetActive(vCard, true);
        for (int i = 0; i < m_iCardMAX; ++i) {
            SetActive(Card(i), false);
        }
    }
    if (JQ_UIBase::a_vCurrentUI().As<JQ_ShopUI>()) {
        SetActive(m_vBackGround, false);
    }
    ChangeSkyBox(true);
}

// Called twice for a card: at the deal with false, to fill the slot and hide its children, and
// after the turn with true, to show them. iIndex selects the reward entry and CardIndex the place
// of the card. The two differ for the single card: the deal passes 0 but the finished turn passes
// m_iOneCardIndex, which is why the cases below map a lone card back to entry 0.
void JQ_ShopResultItemCtrl::EnableItemCtrl(Ref<engine::Object> vObj, int iIndex, bool bActive)
{
    auto vSlot = SlotOf(vObj);
    if (!vSlot) {
        return;
    }
    SetActive(At(m_vItemShow, iIndex), true);
    const int iCard = CardIndex(vObj);
    switch (m_eCurrentRewardType) {
    case JQ_RewardType::Mail: {
        auto vMail = JQ_MailMGR::a_inst();
        // With one mail item the entry is 0 whatever index came in; with three items, index 2
        // reads the third GUID.
        const int iAt = m_iCurrentCardCount == 1 ? 0 : iIndex;
        Shared<JQ_ItemBase> vItem;
        if (vMail && iAt >= 0 && static_cast<std::size_t>(iAt) < vMail->a_vResultItemGUID().size()) {
            vItem = AccountItem(vMail->a_vResultItemGUID()[static_cast<std::size_t>(iAt)]);
        }
        if (vItem) {
            vSlot->ResetITEM(vItem, JQ_InventoryIconType::big);
        } else {
            // Only this card turns as an itemless one; the others keep their items.
            MarkNotItemCard(iCard);
        }
        break;
    }
    case JQ_RewardType::Raid: {
        const int iAt = m_eCurrentType == JQ_ShopResultItemType::One ? 0 : iIndex;
        // An index past the end of the raid items leaves the slot as it is.
        if (iAt >= 0 && static_cast<std::size_t>(iAt) < m_vResultItem.size()) {
            vSlot->ResetITEM(m_vResultItem[static_cast<std::size_t>(iAt)], JQ_InventoryIconType::big);
        }
        break;
    }
    case JQ_RewardType::Shop:
    case JQ_RewardType::Mission: {
        if (m_eCurrentType == JQ_ShopResultItemType::One) {
            if (!HasRandResource()) {
                SetActive(At(m_vItemShow, m_iOneCardIndex), true);
                iIndex = 0;
            } else {
                MarkNotItemCard(iCard);
            }
        }
        auto vShop = JQ_ShopMGR::a_inst();
        // Shop draws and mission rewards share the GUID list of the shop manager. With too short a
        // list, or an item the account does not hold, the slot keeps what it had.
        if (vShop && iIndex >= 0 && static_cast<std::size_t>(iIndex) < vShop->a_vPurchaseGearGUID().size()) {
            if (auto vItem = AccountItem(vShop->a_vPurchaseGearGUID()[static_cast<std::size_t>(iIndex)])) {
                vSlot->ResetITEM(vItem, JQ_InventoryIconType::big);
            }
        }
        break;
    }
    default:
        break;
    }
    // Runs for every reward type, also when no item was found.
    for (const auto& vChild : vObj->Children()) {
        vChild->SetActive(bActive);
    }
}

void JQ_ShopResultItemCtrl::ResetBackSprite(Ref<engine::Object> vObj)
{
    auto vSlot = SlotOf(vObj);
    auto vItem = vSlot ? vSlot->a_vItem() : nullptr;
    int iBack = 0;
    if (vItem) {
        // Each limit belongs to the lower back: a grade equal to m_eNormalGradeType gets back 0,
        // the grades above it up to and including m_eRareGradeType get back 1, and higher ones
        // back 2. Without an item, a waiting random resource gets back 1 and anything else back 0.
        const auto eGrade = vItem->a_eGrade();
        if (eGrade > m_eRareGradeType) {
            iBack = 2;
        } else if (eGrade > m_eNormalGradeType) {
            iBack = 1;
        }
    } else if (HasRandResource()) {
        iBack = 1;
    }
    if (vSlot) {
        for (int i = 0; i < kBackCount; ++i) {
            vSlot->ActiveBackSprite(i == iBack, i);
        }
    }
    if (m_vParticleBackGround) {
        m_vParticleBackGround->SetActive(true);
        ChangeLayer(m_vParticleBackGround, kBackLayer, false);
    }
}

void JQ_ShopResultItemCtrl::EnableTweenSet(Ref<engine::Object> vObj, bool bEnable)
{
    if (!vObj) {
        return;
    }
    for (const auto& vTween : vObj->GetComponents<engine::Tween>()) {
        // The rotation tween is left out because it is the turn itself, which OnRotationStart
        // starts. Enabled here, the cards would turn while they are being dealt.
        if (vTween.As<engine::TweenRotation>()) {
            continue;
        }
        if (bEnable) {
            // Rewound only when switched on, so that the deal plays from its start; switching off
            // leaves the card where it is.
            vTween->ResetToBeginning();
        }
        vTween->SetEnabled(bEnable);
    }
}

// ---- Landing and turning ----

void JQ_ShopResultItemCtrl::ResetCurrentCardState()
{
    // Moves one step and stops at open. Each finished turn calls this, so without the check a
    // screen of several cards would run past the last state. The step relies on the states having
    // consecutive values.
    if (m_eCurrentCardState != JQ_CardCurrentState::open) {
        m_eCurrentCardState = static_cast<JQ_CardCurrentState>(static_cast<int>(m_eCurrentCardState) + 1);
    }
}

void JQ_ShopResultItemCtrl::OnLastItemTweenFinished()
{
    ResetCurrentCardState();
    m_bResultTween = false;
    ShowCloseButton(false);
    ShowOpenButton(true);
    // The range covers the cards of both layouts, the single one included; entries that are not
    // set are skipped.
    for (int i = 0; i <= m_iOneCardIndex; ++i) {
        auto vCard = Card(i);
        if (!vCard) {
            continue;
        }
        // The tweens stop before the resting pose is written, as one still running could move the
        // card away from it again.
        EnableTweenSet(vCard, false);
        for (const auto& vChild : vCard->Children()) {
            if (auto vCollider = vChild->GetComponent<engine::TouchCollider>()) {
                vCollider->SetEnabled(true);
            }
        }
        // The marker child holds the card's resting pose.
        for (const auto& vChild : vCard->Children()) {
            // A card without a marker child stays where its tweens left it.
            if (vChild->GetComponent<JQ_GameObjCtrl>()) {
                vCard->SetLocalPosition(vChild->LocalPosition());
                vCard->SetLocalRotation(vChild->LocalRotation());
                vCard->SetLocalScale(vChild->LocalScale());
            }
        }
    }
}

void JQ_ShopResultItemCtrl::PickCard(Ref<engine::Object> vObj)
{
    auto vSlot = SlotOf(vObj);
    if (!vSlot) {
        return;
    }
    // The mark set by EnableItemCtrl decides here and again in OnRotationFinished, so it has to be
    // in place before the first tap.
    if (!IsNotItemCard(CardIndex(vObj))) {
        OnRotationStart(vObj);
        return;
    }
    // A card without an item turns once.
    if (!vSlot->a_bMaterialRotation()) {
        OnRotationStart(vObj);
        vSlot->a_bMaterialRotation(true);
    }
}

// Shared by a tap on one card and by the button that opens all. It only starts the tween; counting
// the card and showing its face wait for OnRotationFinished.
void JQ_ShopResultItemCtrl::OnRotationStart(Ref<engine::Object> vObj)
{
    if (!vObj) {
        return;
    }
    if (auto vSlot = SlotOf(vObj); vSlot && vSlot->GetActiveBackSprite()) {
        return;
    }
    if (auto vTurn = TurnOf(vObj)) {
        vTurn->PlayForward();
        vTurn->SetEnabled(true);
    }
}

void JQ_ShopResultItemCtrl::OnRotationFinished(Ref<engine::Object> vObj)
{
    ResetCurrentCardState();
    const int iFound = CardIndex(vObj);
    auto vSlot = SlotOf(vObj);
    // An object that is not among the cards has index -1, is never marked and so takes this
    // branch.
    if (!IsNotItemCard(iFound)) {
        if (!vObj) {
            return;
        }
        // Effects and items need a usable index, so an unknown card falls back to 0, while iFound
        // keeps the -1 and leaves it out of m_vIndexList.
        const int i = std::max(iFound, 0);
        if (vSlot) {
            vSlot->DisableBackSprite();
            if (auto vItem = vSlot->a_vItem()) {
                JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, m_eShowOffType,
                                          static_cast<int>(vItem->a_eGrade()), vItem);
            }
        }
        if (iFound >= 0) {
            m_vIndexList.push_back(iFound);
        }
        // Turned round once more so that the face does not show mirrored.
        vObj->SetLocalRotation(vObj->LocalRotation() *
                               glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        ++m_iCurrentOpenCount;
        // Second call for this card: it fills the slot again and switches the children on.
        EnableItemCtrl(vObj, i, true);
        SetActive(At(m_vItemShow, i), true);
        SetActive(At(m_vParticle, i), true);
        SetActive(At(m_vFrontParticle, i), true);
        // With seven cards in the ten-card layout the button appears after the seventh finished
        // turn; in the single layout it appears after the first.
        if (LayoutShown(JQ_ShopResultItemType::One) || m_iCurrentOpenCount == m_iCurrentCardCount) {
            ShowCloseButton(true);
            ShowOpenButton(false);
        }
        // EnableItemCtrl has just switched on all children of the card, which can include the
        // backs, so they are hidden after it and not before.
        HideBackSprite(vObj);
        return;
    }
    if (!vSlot) {
        return;
    }
    ++m_iCurrentOpenCount;
    SetActive(At(m_vParticle, m_iOneCardIndex), true);
    SetActive(At(m_vFrontParticle, m_iOneCardIndex), true);
    ShowCloseButton(true);
    ShowOpenButton(false);
    HideBackSprite(vObj);
    SetActive(Card(m_iOneCardIndex), true);
    SetActive(At(m_vHighlights, m_iOneCardIndex), true);
    if (HasRandResource()) {
        auto vShop = JQ_ShopMGR::a_inst();
        // Only the first resource is shown. vFirst refers into the list, so the list may be
        // cleared only after its values have been used; HasRandResource has already made sure of
        // the manager and of at least one entry.
        const auto& vFirst = vShop->a_vRandResourceItem().front();
        if (vFirst) {
            vSlot->ResetRecourceItem(vFirst->a_eType(), vFirst->a_iValue(), true);
        }
        // Emptied as soon as it is shown, so that the next mission reward does not find this
        // resource again.
        vShop->a_vRandResourceItem().clear();
    }
}

void JQ_ShopResultItemCtrl::HideBackSprite(Ref<engine::Object> vObj)
{
    if (auto vSlot = SlotOf(vObj)) {
        for (int i = 0; i < kBackCount; ++i) {
            vSlot->ActiveBackSprite(false, i);
        }
    }
}

void JQ_ShopResultItemCtrl::ResetHighlight(bool bActive, int iIndex)
{
    SetActive(At(m_vHighlights, iIndex), bActive);
}

void JQ_ShopResultItemCtrl::ResetItemShow(bool bActive, int iIndex)
{
    auto vEffect = At(m_vItemShow, iIndex);
    if (vEffect && !vEffect->IsActiveSelf()) {
        vEffect->SetActive(bActive);
    }
}

void JQ_ShopResultItemCtrl::OnAllOpenBtnClicked()
{
    for (int i = 0; i <= m_iOneCardIndex; ++i) {
        auto vCard = Card(i);
        if (!vCard) {
            continue;
        }
        // A card counts as open when an active child carries a JQ_ItemCtrl. EnableItemCtrl turns
        // the children off at the deal and on after the turn, so cards already opened are passed
        // over and do not turn again.
        bool bFaceShown = false;
        for (const auto& vChild : vCard->Children()) {
            if (vChild->IsActiveSelf() && vChild->GetComponent<JQ_ItemCtrl>()) {
                bFaceShown = true;
            }
        }
        if (!bFaceShown) {
            OnRotationStart(vCard);
            ResetHighlight(true, i);
        }
    }
    // These sources go silent for the rest of the reveal; no method here enables them again.
    for (const auto& vAudio : m_vAudioSource) {
        if (vAudio) {
            vAudio->SetEnabled(false);
        }
    }
}

// ---- Highlight depth ----

bool JQ_ShopResultItemCtrl::UpdateHighlightDepth(int iIndex, float fTime)
{
    auto vHighlight = At(m_vHighlights, iIndex);
    // False tells OnFrame to set its clock back to zero, so the time counts from the moment the
    // highlight is shown.
    if (!Shown(vHighlight)) {
        return false;
    }
    auto vSprite = vHighlight->GetComponent<engine::Sprite>();
    auto vTurn = TurnOf(Card(iIndex));
    if (vSprite && vTurn) {
        // Drawn above the card during the second and third sixths of the turn and after its fifth.
        const float fSixth = vTurn->Duration() / 6.0f;
        // For a turn of 0.6 seconds a sixth is 0.1: the highlight lies above the card between 0.1
        // and 0.3 seconds and again after 0.5, and below it the rest of the time.
        const bool bAbove = (fTime > fSixth && fTime < 3.0f * fSixth) || fTime > 5.0f * fSixth;
        vSprite->SetDepth(bAbove ? m_iMaxDepth : m_iMinDepth);
    }
    return true;
}

void JQ_ShopResultItemCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    const float fDelta = engine::Time::Delta();
    if (LayoutShown(JQ_ShopResultItemType::Ten)) {
        m_fTenTime += fDelta;
        // The last highlight is left out of this loop. The others share one clock, and a single
        // hidden one sets it to zero, so it runs on only while all of them are shown.
        for (int i = 0; i + 1 < static_cast<int>(m_vHighlights.size()); ++i) {
            if (!UpdateHighlightDepth(i, m_fTenTime)) {
                m_fTenTime = 0.0f;
            }
        }
    }
    if (LayoutShown(JQ_ShopResultItemType::One)) {
        m_fOneTime += fDelta;
        // The single card has its own clock, held at zero until its highlight appears.
        if (!UpdateHighlightDepth(m_iOneCardIndex, m_fOneTime)) {
            m_fOneTime = 0.0f;
        }
    }
}

// ---- Closing ----

void JQ_ShopResultItemCtrl::CheckShowPopup()
{
    // Any state other than arrive and open ignores the call, so nothing opens or closes before the
    // cards have reached arrive.
    switch (m_eCurrentCardState) {
    case JQ_CardCurrentState::open:
        ClosePopup();
        break;
    case JQ_CardCurrentState::arrive:
        OnAllOpenBtnClicked();
        break;
    default:
        break;
    }
}

void JQ_ShopResultItemCtrl::ClosePopup()
{
    OnHideMenu(false);
    ChangeSkyBox(false);
    // Has to come before the object is destroyed, since it works with the mail and mission
    // controllers held here.
    OnMessageBox();
    ClearRandResource();
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The screen gives up its reference first, so it does not keep one to a destroyed object.
        // Without a current screen the object is destroyed directly.
        vUI->a_vShopResultCTRL(nullptr);
        vUI->DestroyUI(GetObject());
    } else {
        engine::Object::Destroy(GetObject());
    }
}

// Does the same clearing up as ClosePopup, but informs no controller and leaves the object alive.
void JQ_ShopResultItemCtrl::OnCloseBtnClicked()
{
    OnHideMenu(false);
    ChangeSkyBox(false);
    ClearRandResource();
}

void JQ_ShopResultItemCtrl::OnMessageBox()
{
    // A raid reward has no case and needs no follow-up here. A mission reward opens the shift
    // suggestion only if its controller is set, while a shop draw does so without that condition.
    switch (m_eCurrentRewardType) {
    case JQ_RewardType::Mail:
        if (auto vMail = JQ_MailMGR::a_inst()) {
            vMail->ResetGetRewardApiResult();
        }
        if (m_vMailCtrl) {
            m_vMailCtrl->OnGetMailRewardComplete();
        }
        break;
    case JQ_RewardType::Mission:
        if (m_vCompleteMissionCtrl) {
            m_vCompleteMissionCtrl->ResetUI();
            OpenShiftSuggestion();
        }
        break;
    case JQ_RewardType::Shop:
        OpenShiftSuggestion();
        break;
    default:
        break;
    }
}

void JQ_ShopResultItemCtrl::OnHideMenu(bool bActive)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The screens are tried one by one, and the first type that fits gets the call. A screen not
    // listed here is left alone, so a new one that shows reward cards needs its own branch.
    if (auto vShop = vUI.As<JQ_ShopUI>()) {
        vShop->HideMenu(bActive);
    } else if (auto vSquare = vUI.As<JQ_SquareUI>()) {
        vSquare->HideMenu(bActive);
    } else if (auto vInventory = vUI.As<JQ_InventoryUI>()) {
        vInventory->HideMenu(bActive);
    } else if (auto vSkill = vUI.As<JQ_SkillUI>()) {
        vSkill->HideMenu(bActive);
    } else if (auto vStage = vUI.As<JQ_StageUI>()) {
        vStage->HideMenu(bActive);
    } else if (auto vAtlas = vUI.As<JQ_ItemAtlasUI>()) {
        vAtlas->HideMenu(bActive);
    } else if (auto vPlay = vUI.As<JQ_PlayUI>()) {
        vPlay->HideMenu(bActive);
    } else if (auto vGuild = vUI.As<JQ_GuildUI>()) {
        vGuild->HideMenu(bActive);
    } else if (auto vAncient = vUI.As<JQ_AncientForceUI>()) {
        vAncient->HideMenu(bActive);
    }
}

// ---- Sky and layers ----

void JQ_ShopResultItemCtrl::ChangeSkyBox(bool bActive)
{
    auto vSky = engine::Sky::Current();
    if (!vSky) {
        return;
    }
    if (bActive) {
        // Activate once per opening: a second call with true would save this screen's own sky over
        // the earlier one.
        m_vSaveSkyBox = vSky->SkyMaterial();
        m_bSkySaved = true;
        vSky->SetSkyMaterial(m_vSkyBoxMaterial);
    } else if (m_bSkySaved) {
        vSky->SetSkyMaterial(m_vSaveSkyBox);
    }
}

void JQ_ShopResultItemCtrl::OnSettingParticleLayer()
{
    // The particles behind the card share the layer of m_vParticleBackGround, and the front ones
    // go to the effect layer.
    for (const auto& vBack : m_vParticle) {
        ChangeLayer(vBack, kBackLayer, false);
    }
    for (const auto& vFront : m_vFrontParticle) {
        ChangeLayer(vFront, kEffectLayer, false);
    }
}

void JQ_ShopResultItemCtrl::ChangeLayer(Ref<engine::Object> vObj, const std::string& strLayer, bool bOneCheck)
{
    if (!vObj) {
        return;
    }
    vObj->SetLayer(strLayer);
    // Goes down through all levels, because nested effect objects carry a layer of their own. The
    // null check above lets callers pass entries that are not set.
    for (const auto& vChild : vObj->Children()) {
        ChangeLayer(vChild, strLayer, bOneCheck);
    }
}
