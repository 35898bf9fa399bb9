/*
 * Runs one draw of the box from payment to close. BeginBOX resets the state, checks the price and
 * starts the server request; ResetRESULTs turns the reply's rows into filled slots and gives real
 * gear to the character; StartBOX, DoNEXT and DoFINAL then play the show. m_eSTEP goes from Init
 * to Ready to None and decides when the box may start and close. Layout and show share
 * m_vRandomPOSs, so that a row's slot and its tween belong to the same position. The top bar is
 * held from the request until DoFINAL, CloseBOX or OnDestroy lets it go.
 */
#include "game/shop/JQ_MysteryBoxCtrl.h"

#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/PlayTween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_CameraCtrl.h"

ENGINE_DESCRIBE(JQ_MysteryBoxCtrl, FIELD(m_vFinalTweenCtrls), FIELD(m_vFakeTweenCtrls),
                FIELD(m_vOnFinishFAKE), FIELD(m_vOnStartBOX), FIELD(m_vOnInitUI), FIELD(m_vItemPOSs),
                FIELD(m_vPriceIcon), FIELD(m_vHitItemOBJ), FIELD(m_vItemOBJ), FIELD(m_vHitFinalOBJ),
                FIELD(m_vFinalOBJ), FIELD(m_vHitFinalFX), FIELD(m_vLabels), FIELD(m_vFinalSND),
                FIELD(m_vFakeSND), FIELD(m_vFakeDELAYs), FIELD(m_vListener), METHOD(ResetRESULTs),
                METHOD(ResetPriceLabel), METHOD(DoNEXT), METHOD(DoFINAL), METHOD(OnFinishBOX),
                METHOD(CloseBOX))

namespace {

constexpr const char* kHitKEY = "HIT";
constexpr const char* kFakeKEY = "Fake";
constexpr const char* kTypeKEY = "Type";
constexpr const char* kIDKEY = "ID";
constexpr const char* kCountKEY = "Count";
constexpr const char* kOptionIDKEY = "OptionID";
constexpr const char* kOptionRateIDKEY = "OptionRateID";
constexpr const char* kGradeKEY = "Grade";
constexpr const char* kGUIDKEY = "GUID";
constexpr const char* kPriceFormatKEY = "text_key_ui_format_magnification_val";
constexpr const char* kThousandsFormatKEY = "text_key_format_damge_unit";
constexpr std::int64_t kThousandsFrom = 1000000;
constexpr int kOptionCount = 3;
// Both the number of fakes and the order number of the reward: fakes take 0 to 2, the reward 3,
// and the same number indexes m_vRandomPOSs.
constexpr int kRealOrder = 3;
constexpr std::uint8_t kResourceRow = 0;
constexpr std::uint8_t kGearRow = 1;
// The draw takes four of the first four positions; the fifth rate stays out of it.
const std::vector<int> kPickRates = {1, 1, 1, 1, 0};

// A resource's cell names it, as a gear cell names its piece; a cell without the name
// label shows the picture and amount alone.
void NameResource(const Ref<JQ_ItemCtrl>& vCell, JQ_ResourceType eType)
{
    auto vName = vCell ? vCell->GetObject()->Find("Resource/Name") : nullptr;
    auto vLabel = vName ? vName->GetComponent<engine::Label>() : nullptr;
    auto vRow = JQ_ResourceData::GetData(eType);
    if (vLabel && vRow) {
        vLabel->SetText(engine::Localization::Get(vRow->a_strNameKey()));
    }
}

Ref<JQ_AccountCtrl> Account()
{
    return JQ_GlobalChartMGR::CurrentAccount();
}

// No account counts as zero keys, which InitBOX reads as a draw to be paid in ziro.
std::int64_t HeldKeys()
{
    auto vAccount = Account();
    return vAccount ? vAccount->GetResources(JQ_ResourceType::mysterybox_key) : 0;
}

std::int64_t HeldZiro()
{
    auto vAccount = Account();
    return vAccount ? vAccount->GetResources(JQ_ResourceType::ziro) : 0;
}

// May be null: CheckPrice takes a missing row as a price that is not met, and ResetPriceLabel then
// leaves the price text as it was.
Shared<JQ_ShopData> ShopRow(int iShopID)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    return vShopMGR ? vShopMGR->GetShopData(iShopID) : nullptr;
}

void SetShown(const Ref<engine::Object>& vObject, bool bShown)
{
    if (vObject) {
        vObject->SetActive(bShown);
    }
}

void SetShown(const Ref<JQ_ItemCtrl>& vSlot, bool bShown)
{
    if (vSlot) {
        SetShown(vSlot->GetObject(), bShown);
    }
}

// Callers pass -1 for "no position"; that, an index past the end and a slot that could not be
// created all give null.
Ref<JQ_ItemCtrl> SlotAt(const std::vector<Ref<JQ_ItemCtrl>>& vSlots, int iIndex)
{
    return iIndex >= 0 && iIndex < static_cast<int>(vSlots.size()) ? vSlots[iIndex] : nullptr;
}

// A copy of the slot template under the anchor, and its item slot.
Ref<JQ_ItemCtrl> CreateSlot(const Ref<engine::Object>& vTemplate, const Ref<engine::Object>& vAnchor)
{
    if (!vTemplate || !vAnchor) {
        return nullptr;
    }
    auto vCopy = engine::Object::Instantiate(vTemplate, vAnchor, false);
    return vCopy ? vCopy->GetComponent<JQ_ItemCtrl>() : nullptr;
}

// The real gear of a draw goes to the selected character as new, counts for missions and
// is offered to the better-item list.
void GiveGear(const Shared<JQ_GearItem>& vGear)
{
    auto vAccount = Account();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // Without a selected character the gear is neither counted for missions nor offered as a
    // better item.
    if (!vCharacter) {
        return;
    }
    vCharacter->AddITEM(vGear, true);
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(Shared<JQ_ItemBase>(vGear));
    }
    if (auto vShiftMGR = JQ_ShiftItemMGR::a_inst()) {
        vShiftMGR->AddShiftITEM(vGear);
    }
}

// Null for a screen without a 3D camera; BeginBOX and CloseBOX then leave the camera step out.
Ref<engine::Object> CameraObject(const Ref<JQ_UIBaseEx>& vScreen)
{
    auto vCamera = vScreen ? vScreen->a_vCamera3D() : nullptr;
    return vCamera ? vCamera->GetObject() : nullptr;
}

} // namespace

// Builds two sets of slots over the same anchors, a hit slot and a plain one at each position, and
// ResetRESULT later shows the one that fits the row. A missing anchor or template leaves a null at
// its index, so that the indexes keep matching m_vItemPOSs.
void JQ_MysteryBoxCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    const int iAnchors = static_cast<int>(m_vItemPOSs.size());
    for (int i = 0; i < m_iDropCount && i < iAnchors; ++i) {
        if (!m_vItemPOSs[i]) {
            continue;
        }
        m_vHitItemCtrl[i] = CreateSlot(m_vHitItemOBJ, m_vItemPOSs[i]);
        m_vItemCtrl[i] = CreateSlot(m_vItemOBJ, m_vItemPOSs[i]);
    }
    // The final slot hangs on the fifth anchor and has templates of its own. With four anchors it
    // stays null, and the reward shows at its drop position alone.
    if (iAnchors > m_iFinalSlot && m_vItemPOSs[m_iFinalSlot]) {
        m_vHitItemCtrl[m_iFinalSlot] = CreateSlot(m_vHitFinalOBJ, m_vItemPOSs[m_iFinalSlot]);
        m_vItemCtrl[m_iFinalSlot] = CreateSlot(m_vFinalOBJ, m_vItemPOSs[m_iFinalSlot]);
    }
}

void JQ_MysteryBoxCtrl::OnDestroy()
{
    // A box destroyed before DoFINAL would otherwise leave the top bar held.
    ReleaseTopBar();
    JQ_SimpleComp::OnDestroy();
}

// Opening and paying.

void JQ_MysteryBoxCtrl::BeginBOX()
{
    // InitBOX comes before all else: it hides the slots and clears the last result, which the
    // reply then fills again, and its answer decides both the price check and the shop row.
    const auto ePriceType = InitBOX();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (m_vListener) {
        m_vListener->SetEnabled(static_cast<bool>(vScreen.As<JQ_SquareUI>()));
    }
    // CheckPrice has already closed the box when it answers false, so nothing may be hidden, held
    // or sent after that.
    if (!CheckPrice(ePriceType)) {
        return;
    }
    // Hidden before the call: a draw refused before sending closes the box inside the
    // call, and the close must find the camera hidden to show it again.
    if (auto vCamera = CameraObject(vScreen.As<JQ_UIBaseEx>())) {
        vCamera->SetActive(false);
    }
    // Held before the request as well, so that a close inside the call finds the hold and can
    // release it.
    HoldTopBar();
    auto vAccount = Account();
    if (vScreen && vAccount) {
        const int iShopID = ePriceType == JQ_MysteryBoxPriceType::Ziro ? m_iZiroShopID : m_iKeyShopID;
        // Started on the screen rather than on this box, since a refused draw can close the box
        // inside this very call.
        vScreen->StartRoutine(vAccount->DoAPI_MYSTERY_LOAD_REWARD(iShopID));
    }
}

JQ_MysteryBoxPriceType JQ_MysteryBoxCtrl::InitBOX()
{
    Callback::InvokeAll(m_vOnInitUI);
    PickPOSs();
    for (const auto& vSlot : m_vHitItemCtrl) {
        SetShown(vSlot, false);
    }
    for (const auto& vSlot : m_vItemCtrl) {
        SetShown(vSlot, false);
    }
    SetShown(m_vHitFinalFX, false);
    // The value count stands for "no resource": CheckHitMSG reports only values below it. Without
    // this reset a draw that hits nothing would announce the prize of the one before.
    m_eHitRES = JQ_ResourceType::count;
    m_vHitITEM = nullptr;
    m_iHitCount = 0;
    // From here CanStart waits for ResetRESULTs, and CanClose for the end of the show.
    m_eSTEP = STEP::Init;
    // Odin pays only when no key at all is held.
    return HeldKeys() <= 0 ? JQ_MysteryBoxPriceType::Ziro : JQ_MysteryBoxPriceType::Key;
}

// Two separate draws: one says where each row lands, the other which delay each fake gets. With
// positions 2, 0, 3, 1 the fakes land at 2, 0 and 3 and the reward at 1. The fake index goes back
// to 0 so that DoNEXT starts over with the first of them.
void JQ_MysteryBoxCtrl::PickPOSs()
{
    m_vRandomDELAYs = JQ_Util::Pick(kPickRates, m_iDropCount);
    m_vRandomPOSs = JQ_Util::Pick(kPickRates, m_iDropCount);
    m_iFakeIndex = 0;
}

// Tests the bag before the price, as the reward may be gear that needs room there. Each refusal
// closes the box before it returns false.
bool JQ_MysteryBoxCtrl::CheckPrice(JQ_MysteryBoxPriceType ePriceType)
{
    auto vAccount = Account();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // A missing character is handled like a full bag: the same popup, then the close.
    if (!vCharacter || vCharacter->IsFullInventory()) {
        if (vAccount) {
            vAccount->PopupFullInventory();
        }
        CloseBOX();
        return false;
    }
    // Messages open on the screen and not on the box, which is closed right after them.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (ePriceType == JQ_MysteryBoxPriceType::Ziro) {
        auto vRow = ShopRow(m_iZiroShopID);
        if (vRow && HeldZiro() >= vRow->a_iPriceValue()) {
            return true;
        }
        if (vScreen) {
            vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopZiro)}, {}}, true);
        }
        CloseBOX();
        return false;
    }
    if (ePriceType == JQ_MysteryBoxPriceType::Key) {
        auto vRow = ShopRow(m_iKeyShopID);
        // Holding some keys but fewer than the price is refused here; the draw does not turn to
        // ziro, which InitBOX picks only at zero keys.
        if (vRow && HeldKeys() >= vRow->a_iPriceValue()) {
            return true;
        }
        if (vScreen) {
            vScreen->MessageBox(JQ_MBType::OneButton,
                                engine::Localization::Get("text_key_error_mysterybox_key_shortage"),
                                {"text_key_ui_ok"}, {{}}, false);
        }
        CloseBOX();
        return false;
    }
    return true;
}

// Laying out the draw.

void JQ_MysteryBoxCtrl::ResetRESULTs(Shared<engine::Json> vDATA)
{
    // Returning here leaves m_eSTEP as it was, so a reply without rows does not make CanStart
    // true.
    if (!vDATA || !JQ_JSONCtrl::HasRows(*vDATA) || m_vHitItemCtrl.empty() || m_vItemCtrl.empty() ||
        m_vRandomPOSs.empty()) {
        return;
    }
    // Counts the fakes alone, so the reward may stand anywhere in the reply: the rows fake, real,
    // fake, fake get the orders 0, 3, 1, 2.
    int iFakeSeen = 0;
    for (const auto& vRow : vDATA->Items()) {
        try {
            int iOrder = kRealOrder;
            if (JQ_JSONCtrl::GetBYTE(vRow, kFakeKEY, 0) == 1) {
                iOrder = iFakeSeen++;
                // Only three fakes have places of their own: a fourth would take the reward's.
                if (iOrder >= kRealOrder) {
                    continue;
                }
            }
            ResetRESULT(vRow, iOrder);
        } catch (const std::exception& vError) {
            // A damaged row is skipped; the others still show.
            engine::Log::Warning("JQ_MysteryBoxCtrl", vError.what());
        }
    }
    // Set even when rows were skipped, so that the show runs with whatever could be laid out.
    m_eSTEP = STEP::Ready;
}

void JQ_MysteryBoxCtrl::ResetRESULT(const engine::Json& vRow, int iOrder)
{
    // Hit and fake are separate marks. For a fake the hit mark only picks the look of its slot;
    // the effect, the count and the chat message need a row that is both real and a hit.
    const bool bHit = JQ_JSONCtrl::GetBYTE(vRow, kHitKEY, 0) == 1;
    const bool bReal = iOrder == kRealOrder;
    const auto& vSlots = bHit ? m_vHitItemCtrl : m_vItemCtrl;
    const auto btType = JQ_JSONCtrl::GetBYTE(vRow, kTypeKEY, 0);
    const int iPos = iOrder < static_cast<int>(m_vRandomPOSs.size()) ? m_vRandomPOSs[iOrder] : -1;
    auto vSlot = SlotAt(vSlots, iPos);
    if (!vSlot) {
        // The server has put the real gear in the bag already: it is the character's even
        // where the box has no place to show it.
        if (bReal && btType == kGearRow) {
            if (auto vGear = MakeGear(vRow)) {
                vGear->a_lGUID(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0));
                GiveGear(vGear);
            }
        }
        return;
    }
    const int iCount = JQ_JSONCtrl::GetINT(vRow, kCountKEY, 0);
    if (bReal && bHit) {
        SetShown(m_vHitFinalFX, true);
        m_iHitCount = iCount;
    }
    SetShown(vSlot, true);
    // Taken from the same set as the drop slot, so a hit ends in the hit version of the final slot
    // too.
    auto vFinal = SlotAt(vSlots, m_iFinalSlot);
    if (btType == kGearRow) {
        auto vGear = MakeGear(vRow);
        if (!vGear) {
            return;
        }
        vSlot->ResetITEM(vGear, JQ_InventoryIconType::big);
        if (!bReal) {
            return;
        }
        // Read for the reward only, as a fake is just a picture. It must be set before GiveGear,
        // so that the character, the missions and the better-item list all receive the gear with
        // its identity.
        vGear->a_lGUID(JQ_JSONCtrl::GetLONG(vRow, kGUIDKEY, 0));
        // The reward is the player's now, whether or not the final slot can show it.
        if (vFinal) {
            vFinal->ResetITEM(vGear, JQ_InventoryIconType::big);
            SetShown(vFinal, true);
        }
        // Kept for CheckHitMSG, which DoFINAL calls, so that chat does not give the prize away
        // while the fakes still fall.
        if (bHit) {
            m_vHitITEM = vGear;
        }
        GiveGear(vGear);
        return;
    }
    // Resources are only displayed: unlike gear, nothing is added to the account here.
    if (btType == kResourceRow) {
        const auto eType = static_cast<JQ_ResourceType>(JQ_JSONCtrl::GetINT(vRow, kIDKEY, 0));
        vSlot->ResetRecourceItem(eType, iCount, false);
        NameResource(vSlot, eType);
        if (!bReal) {
            return;
        }
        if (vFinal) {
            vFinal->ResetRecourceItem(eType, iCount, false);
            NameResource(vFinal, eType);
            SetShown(vFinal, true);
        }
        if (bHit) {
            m_eHitRES = eType;
        }
    }
}

// Builds the gear from its chart row and the values rolled in the reply. The GUID is left to the
// caller, because fakes are made here as well.
Shared<JQ_GearItem> JQ_MysteryBoxCtrl::MakeGear(const engine::Json& vRow)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    auto vItemData =
        vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, JQ_JSONCtrl::GetINT(vRow, kIDKEY, 0));
    auto vGear = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
    if (!vGear) {
        return nullptr;
    }
    for (int i = 0; i < kOptionCount; ++i) {
        const std::string strSlot = std::to_string(i);
        // The keys are numbered from 0, so OptionID0 goes with OptionRateID0, up to OptionID2. An
        // id below 1 or one without a chart row leaves that option out.
        const int iOptionID = JQ_JSONCtrl::GetINT(vRow, kOptionIDKEY + strSlot, 0);
        auto vOptionRow = iOptionID >= 1 ? vChartMGR->GetOption(iOptionID) : nullptr;
        if (!vOptionRow) {
            continue;
        }
        auto vOption = JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(
            vOptionRow, vItemData, JQ_JSONCtrl::GetFLOAT(vRow, kOptionRateIDKEY + strSlot, 0.0f));
        vOption->UpdateSTATs();
        // Options are keyed by stat type and the first one stays: a second option on the same stat
        // does not replace it.
        vGear->a_dicItemOptions().try_emplace(vOptionRow->a_eStatType(), vOption);
    }
    vGear->a_eGrade(static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vRow, kGradeKEY, 0)));
    // Comes last, so that the gear's stats are worked out with its options and grade in place.
    vGear->UpdateSTATs();
    return vGear;
}

// The show.

void JQ_MysteryBoxCtrl::StartBOX()
{
    Callback::InvokeAll(m_vOnStartBOX);
    // Marks that a draw was shown, which CloseBOX needs to know before it sends mission progress.
    m_bMissionUpdate = true;
}

// Each call starts one fake and returns; the call that finds none left runs m_vOnFinishFAKE. With
// all three tweens set, that is the fourth call. A position without a tween is passed over within
// the same call, since it has no fall that could lead on to the next.
void JQ_MysteryBoxCtrl::DoNEXT()
{
    while (m_iFakeIndex < kRealOrder && m_iFakeIndex < static_cast<int>(m_vRandomPOSs.size())) {
        const int iPos = m_vRandomPOSs[m_iFakeIndex];
        auto vTween = iPos >= 0 && iPos < static_cast<int>(m_vFakeTweenCtrls.size()) ? m_vFakeTweenCtrls[iPos]
                                                                                     : nullptr;
        if (vTween) {
            // The drawn number is an index into m_vFakeDELAYs and not a time: a 2 waits for the
            // third entry of that list. Without such an entry the fake falls with no delay.
            const int iDelay =
                m_iFakeIndex < static_cast<int>(m_vRandomDELAYs.size()) ? m_vRandomDELAYs[m_iFakeIndex] : -1;
            const float fDelay =
                iDelay >= 0 && iDelay < static_cast<int>(m_vFakeDELAYs.size()) ? m_vFakeDELAYs[iDelay] : 0.0f;
            StartRoutine(DropFake(vTween, fDelay));
            ++m_iFakeIndex;
            return;
        }
        ++m_iFakeIndex;
    }
    Callback::InvokeAll(m_vOnFinishFAKE);
}

// Takes its arguments by value, because the coroutine outlives the DoNEXT call whose locals they
// come from. The sound waits along with the tween, so both start together.
engine::Routine JQ_MysteryBoxCtrl::DropFake(Ref<engine::PlayTween> vTween, float fDelay)
{
    co_await engine::WaitSeconds{fDelay};
    if (m_vFakeSND) {
        m_vFakeSND->Play();
    }
    // Tested after the wait, as the tween may have gone in the meantime.
    if (vTween) {
        vTween->PlayForward();
    }
}

void JQ_MysteryBoxCtrl::DoFINAL()
{
    // Released ahead of ResetPriceLabel, so that the top bar and the box's labels turn to the new
    // amounts together, and only once the fakes are done.
    ReleaseTopBar();
    ResetPriceLabel();
    CheckHitMSG();
    if (m_vFinalSND) {
        m_vFinalSND->Play();
    }
    // Entry 3 is the position ResetRESULT used for the reward, so this tween moves the slot that
    // shows it.
    const int iPos = m_vRandomPOSs.size() > kRealOrder ? m_vRandomPOSs[kRealOrder] : -1;
    auto vTween =
        iPos >= 0 && iPos < static_cast<int>(m_vFinalTweenCtrls.size()) ? m_vFinalTweenCtrls[iPos] : nullptr;
    // With a tween the step stays put until OnFinishBOX ends the draw. Without one there is no
    // landing to wait for, so the box is made closable at once.
    if (vTween) {
        vTween->PlayForward();
        return;
    }
    m_eSTEP = STEP::None;
}

void JQ_MysteryBoxCtrl::OnFinishBOX()
{
    m_eSTEP = STEP::None;
}

// For a draw without a hit both tests fail, as InitBOX left a null item and the value count. Gear
// is reported with its grade, a resource with its type and amount.
void JQ_MysteryBoxCtrl::CheckHitMSG()
{
    if (m_vHitITEM) {
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Grade, SHOW_ACTION_TYPE::MysteryBox,
                                  static_cast<int>(m_vHitITEM->a_eGrade()), Shared<JQ_ItemBase>(m_vHitITEM));
    }
    if (m_eHitRES < JQ_ResourceType::count) {
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Resource, SHOW_KIND::Level, SHOW_ACTION_TYPE::MysteryBox,
                                  static_cast<int>(m_eHitRES), std::int64_t{m_iHitCount});
    }
}

// Closing.

void JQ_MysteryBoxCtrl::CloseBOX()
{
    // A refused price comes through here too, before anything was held; the release then does
    // nothing.
    ReleaseTopBar();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    auto vScreenEx = vScreen.As<JQ_UIBaseEx>();
    if (vScreen) {
        // The screen forgets the box now, so that nothing closes it a second time.
        if (vScreen->a_vMysteryBoxCTRL() == SelfAs<JQ_MysteryBoxCtrl>()) {
            vScreen->a_vMysteryBoxCTRL(nullptr);
        }
        vScreen->DestroyUI(GetObject());
    }
    if (auto vShiftMGR = JQ_ShiftItemMGR::a_inst()) {
        vShiftMGR->DoOpenShiftCtrl(nullptr);
    }
    if (auto vCamera = CameraObject(vScreenEx)) {
        vCamera->SetActive(true);
    }
    // Only a draw that reached StartBOX goes on; a refused one has no progress to send.
    if (!m_bMissionUpdate) {
        return;
    }
    // Cleared before sending, so that another close does not send the progress again.
    m_bMissionUpdate = false;
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->ProgressMission();
    }
    if (auto vAccount = Account()) {
        // Runs on the account, since the box has already been handed to DestroyUI.
        vAccount->StartRoutine(vAccount->DoAPI_MISSIONS_UPDATE(nullptr));
    }
}

void JQ_MysteryBoxCtrl::HoldTopBar()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    // The held menu is remembered, because another screen may be current at release; asking again
    // then could free the wrong bar and leave this one held.
    m_vHeldTopMenu = vScreen ? vScreen->a_vTopMenu() : nullptr;
    if (auto vTopMenu = m_vHeldTopMenu.TryLock()) {
        vTopMenu->HoldTopValue(true);
    }
}

// May be called repeatedly: the first call empties the reference and later ones do nothing.
// TryLock covers a menu that is already gone.
void JQ_MysteryBoxCtrl::ReleaseTopBar()
{
    if (auto vTopMenu = m_vHeldTopMenu.TryLock()) {
        vTopMenu->HoldTopValue(false);
    }
    m_vHeldTopMenu = nullptr;
}

// Labels.

void JQ_MysteryBoxCtrl::ResetPriceLabel()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (auto vSquare = vScreen.As<JQ_SquareUI>()) {
        vSquare->ResetMysteryBoxLabel();
    }
    const int iKeys = static_cast<int>(HeldKeys());
    // Icon 0 stands for keys and icon 1 for ziro, and one test drives both so that they never show
    // together. It matches the choice in InitBOX, so the price shown is that of the next draw.
    SetShown(m_vPriceIcon.size() > 0 ? m_vPriceIcon[0] : nullptr, iKeys >= 1);
    SetShown(m_vPriceIcon.size() > 1 ? m_vPriceIcon[1] : nullptr, iKeys < 1);
    ResetWealth(GetLabel(JQ_MysteryBoxLabelType::Ziro), HeldZiro());
    ResetWealth(GetLabel(JQ_MysteryBoxLabelType::Key), iKeys);
    if (auto vRow = ShopRow(iKeys >= 1 ? m_iKeyShopID : m_iZiroShopID)) {
        ResetFormatKEY(GetLabel(JQ_MysteryBoxLabelType::Price), kPriceFormatKEY, {vRow->a_iPriceValue()});
    }
}

// The enum value is the index into m_vLabels, so the template must list its labels in enum order.
// A label that is not there gives null.
Ref<engine::Label> JQ_MysteryBoxCtrl::GetLabel(JQ_MysteryBoxLabelType eType) const
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vLabels.size() ? m_vLabels[iIndex] : nullptr;
}

// Changes the base behaviour only for large amounts: 999999 goes to the base class, while 1234567
// is written as 1234 in the thousands format. The division drops the remainder, so the label does
// not show more than is held.
void JQ_MysteryBoxCtrl::ResetWealth(Ref<engine::Label> vLabel, std::int64_t iValue)
{
    if (iValue < kThousandsFrom) {
        JQ_SimpleComp::ResetWealth(std::move(vLabel), iValue);
        return;
    }
    ResetFormatKEY(vLabel, kThousandsFormatKEY, {iValue / 1000});
}
