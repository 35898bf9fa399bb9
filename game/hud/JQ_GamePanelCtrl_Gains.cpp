/*
 * Shows the gold, drops, HP and experience of the running stage on the game panel and reports the
 * stage gains to the server. A save goes through SendPacket_Reward, which first sends the pending
 * records again and then adds new ones. Resource records and drops share one counter,
 * m_iResourceREQIndex, and one map, m_vDicSaveResource, from number to kind. A resource record is
 * rebuilt from the current totals when it goes out again, while a drop is found by the number
 * stored on the item. SetSavedResource stores the saved totals that the GetNotSaved methods
 * subtract from the running ones.
 */
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tweens.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_SAVESTAGEITEM_REQ.h"
#include "game/net/packets/CS_SAVESTAGERESOURCE_REQ.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The drops of the stage sit in the stage-item map under this key.
constexpr std::uint8_t kStageItems = 0;

// Returns a pointer to the list inside the character's map, not a copy, or null when the map has
// no entry for the drops. vChar must not be null. A caller that sends while using the list has to
// copy it or look it up again.
const JQ_CharacterDB::ItemList* StageItems(const Shared<JQ_CharacterDB>& vChar)
{
    const auto& dicItems = vChar->a_vStageITEMs();
    const auto found = dicItems.find(kStageItems);
    return found == dicItems.end() ? nullptr : &found->second;
}

// Gives 0 without an account, and also when the text does not start with a number or the number
// does not fit an int, because from_chars then leaves iValue as it was. Parsing stops at the first
// other character, so "12a" gives 12, while a leading blank gives 0.
int GameDBNumber()
{
    auto vAccount = hud::Account();
    if (!vAccount) {
        return 0;
    }
    const std::string& strDB = vAccount->a_strGameDB();
    int iValue = 0;
    std::from_chars(strDB.data(), strDB.data() + strDB.size(), iValue);
    return iValue;
}

} // namespace

// ---- Displays ----

void JQ_GamePanelCtrl::AddGold(bool bGet)
{
    auto vChar = hud::CurrentChar();
    if (!vChar || !m_vStageData) {
        return;
    }
    const std::int64_t lGold = vChar->GetTotalStageGold();
    // From one million up the label counts in thousands: 1234567 becomes 1234. The cached
    // m_lGainGold holds this shortened value too, so a gain that does not complete another
    // thousand leaves it unchanged.
    const std::int64_t lShown = lGold >= 1000000 ? lGold / 1000 : lGold;
    auto vLabel = hud::At(m_vCurrentGainItemLabel, 0);
    if (m_eStageType == JQ_StageType::subjugate || m_eStageType == JQ_StageType::battlefield) {
        const auto lSeconds = engine::TruncToLong(m_fTimer);
        // The test on lSeconds also keeps the division below from dividing by zero. The cached
        // figures stay untouched on this path.
        if (lGold <= 0 || lSeconds <= 0) {
            ResetFormatKEY(vLabel, "text_key_ui_format_gain_gold_sec_min", {0, 0});
        } else {
            // Divides before scaling to the minute.
            const std::int64_t lRate = (lGold / lSeconds) * 60;
            // Rewrites the text when either figure changed. With 1000 gold after 7 seconds the
            // rate is 1000 / 7 = 142, times 60 = 8520; less gold than seconds gives 0. The rate is
            // passed in full even when the gold is shortened.
            if (lShown != m_lGainGold || lRate != m_lCompareGold) {
                m_lGainGold = lShown;
                m_lCompareGold = lRate;
                ResetFormatKEY(vLabel,
                               lGold > 999999 ? "text_key_ui_format_gain_gold_sec_max"
                                              : "text_key_ui_format_gain_gold_sec_min",
                               {lShown, lRate});
            }
        }
    } else if (lShown != m_lGainGold) {
        m_lGainGold = lShown;
        if (lGold < 1000000) {
            ResetWealth(vLabel, lShown);
        } else {
            ResetFormatKEY(vLabel, "text_key_format_damge_unit", {lShown});
        }
    }
    // Plays even when the label text stayed the same, so a mere refresh of the display has to pass
    // false.
    if (bGet) {
        OnGainRewardTween(JQ_GainType::Gold);
    }
}

void JQ_GamePanelCtrl::AddItem()
{
    auto vChar = hud::CurrentChar();
    const auto* pItems = vChar ? StageItems(vChar) : nullptr;
    if (!pItems || !m_vStageData) {
        return;
    }
    ResetFormatKEY(hud::At(m_vCurrentGainItemLabel, 1), "text_key_ui_format_val_per_val_short",
                   {static_cast<std::int64_t>(pItems->size()), m_vStageData->a_iDropMAX()});
    // No item is passed along: SendNewItems picks up whatever drops carry no number yet.
    SendPacket_Reward(JQ_SendResourceType::Item, 0);
    OnGainRewardTween(JQ_GainType::Item);
    // The list may have changed while sending; read it again.
    pItems = StageItems(vChar);
    if (m_eStageType == JQ_StageType::subjugate && pItems && !pItems->empty()) {
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::MMO, SHOW_ACTION_TYPE::None, 1, pItems->back());
    }
}

void JQ_GamePanelCtrl::ShowGainResourceLabel(bool bActive)
{
    for (const auto& vDisplay : m_vGainResource) {
        SetActive(vDisplay, bActive);
    }
}

void JQ_GamePanelCtrl::ShowGainResourceLabel(int iIndex, bool bActive)
{
    SetActive(hud::At(m_vGainResource, iIndex), bActive);
}

void JQ_GamePanelCtrl::OnGainRewardTween(JQ_GainType eType)
{
    // The enum value doubles as the index into m_vGainResource, so the order of the displays has
    // to follow JQ_GainType.
    auto vDisplay = hud::At(m_vGainResource, static_cast<int>(eType));
    if (!vDisplay) {
        return;
    }
    for (const auto& vTween : vDisplay->GetComponents<engine::Tween>()) {
        vTween->PlayForward();
    }
}

void JQ_GamePanelCtrl::UpdateHPValue(Ref<JQ_PlayUI> vUI)
{
    auto vMain = vUI ? vUI->a_vMainChar() : nullptr;
    if (!vMain) {
        return;
    }
    ResetFormatKEY(m_vCharHPValue, "text_key_ui_format_val_per_val", {vMain->a_iHP(), vMain->a_iMaxHP()});
}

// Shows the level's experience as a percentage. With 1 of 3 the quotient is 33.333, which becomes
// 3333 after scaling and rounding and 33.33 after scaling back. A maximum of 0 or less shows 0
// instead of dividing.
void JQ_GamePanelCtrl::UpdateExpValue(Ref<JQ_PlayUI> vUI)
{
    auto vMain = vUI ? vUI->a_vMainChar() : nullptr;
    auto vRecord = vMain ? vMain->a_vUnitBaseDB() : nullptr;
    if (!vRecord) {
        return;
    }
    const std::int64_t lMax = vRecord->a_lMaxEXP();
    double dPercent = 0.0;
    if (lMax > 0) {
        // The product is formed in unsigned arithmetic, where an overflow wraps instead of being
        // undefined as it is for signed integers.
        dPercent = static_cast<double>(
                       static_cast<std::int64_t>(static_cast<std::uint64_t>(vRecord->a_lLevelEXP()) * 100u)) /
                   static_cast<double>(lMax);
        // Two decimals, a half going to the even neighbour.
        dPercent = std::nearbyint(dPercent * 100.0) / 100.0;
    }
    ResetFormatKEY(m_vCharEXPValue, "text_key_ui_format_exp_value", {dPercent});
}

// ---- Saving ----

void JQ_GamePanelCtrl::SaveResourceTimer()
{
    m_fSaveTime += engine::Time::Delta();
    if (m_fSaveTime <= 60.0f) {
        return;
    }
    // Cleared before the result window is checked, so a turn skipped there waits another full
    // interval instead of trying again on the next call.
    m_fSaveTime = 0.0f;
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vResult = vPlay ? vPlay->a_vResultUI() : nullptr;
    // The result window saves the gains itself at the end.
    if (vResult && vResult->a_bDoSaveRES()) {
        return;
    }
    SendPacket_Reward(JQ_SendResourceType::Resource, 0);
}

// Does nothing unless the play screen uses the network, the game room host exists and there is a
// current character. Drops met by such a return keep their index of 0 and go out with a later
// call. For the Item kind, btEnd reaches just the resource records that are sent again.
void JQ_GamePanelCtrl::SendPacket_Reward(JQ_SendResourceType eType, std::uint8_t btEnd)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vPlay || !vPlay->a_bUseNET()) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    if (!vHost || !hud::CurrentChar()) {
        return;
    }
    // Has to run before new records enter the map, or they would be sent twice in the same call.
    ResendPending(vHost, btEnd);
    if (eType == JQ_SendResourceType::Resource) {
        // At most one resource record is outstanding; it goes again with newer totals.
        if (!m_vDicSaveResource.empty() && btEnd != 1) {
            // Entries of either kind count here, so a pending drop holds back a new resource
            // record as well. A btEnd of 1 gets past this test.
            return;
        }
        auto vChar = hud::CurrentChar();
        ++m_iResourceREQIndex;
        m_vDicSaveResource.insert_or_assign(m_iResourceREQIndex, JQ_SendResourceType::Resource);
        SendPacket_Resource(vHost, vChar->GetTotalStageGold(), vChar->GetTotalStageExp(), btEnd,
                            m_iResourceREQIndex, CurrentStageID());
    } else if (eType == JQ_SendResourceType::Item) {
        SendNewItems(vHost);
    }
}

// Sends the recorded numbers again. With 4 as Resource and 5 as Item, record 4 goes out with the
// totals of this moment, and for 5 the drop whose saved index is 5 is looked up. A number that no
// drop carries sends nothing.
void JQ_GamePanelCtrl::ResendPending(const Shared<JQ_Session>& vHost, std::uint8_t btEnd)
{
    auto vChar = hud::CurrentChar();
    if (!vChar) {
        return;
    }
    // The loop runs over a copy, so a change to the map during a send cannot invalidate it.
    const auto dicPending = m_vDicSaveResource;
    for (const auto& [iIndex, eKind] : dicPending) {
        if (eKind == JQ_SendResourceType::Resource) {
            SendPacket_Resource(vHost, vChar->GetTotalStageGold(), vChar->GetTotalStageExp(), btEnd, iIndex,
                                CurrentStageID());
            continue;
        }
        if (eKind != JQ_SendResourceType::Item) {
            continue;
        }
        if (const auto* pItems = StageItems(vChar)) {
            for (const auto& vItem : JQ_CharacterDB::ItemList(*pItems)) {
                if (vItem && vItem->a_iSavedIndex() == iIndex) {
                    SendPacket_Item(vHost, vItem);
                }
            }
        }
    }
}

void JQ_GamePanelCtrl::SendNewItems(const Shared<JQ_Session>& vHost)
{
    auto vChar = hud::CurrentChar();
    const auto* pItems = vChar ? StageItems(vChar) : nullptr;
    if (!pItems) {
        return;
    }
    // Every drop not numbered yet, in drop order: one dropped while the room was away,
    // or the copies of a boosted drop, is saved as well as the newest.
    for (const auto& vItem : JQ_CharacterDB::ItemList(*pItems)) {
        // A saved index of 0 means not numbered yet, which is why a record must not be given the
        // number 0.
        if (!vItem || vItem->a_iSavedIndex() != 0) {
            continue;
        }
        // With the counter at 7, two unnumbered drops become 8 and 9. The number must be on the
        // item before the send, because SendPacket_Item reads it back for nIndex.
        ++m_iResourceREQIndex;
        vItem->a_iSavedIndex(m_iResourceREQIndex);
        m_vDicSaveResource.insert_or_assign(m_iResourceREQIndex, JQ_SendResourceType::Item);
        SendPacket_Item(vHost, vItem);
    }
}

void JQ_GamePanelCtrl::SendPacket_Resource(Shared<JQ_Session> vHost, std::int64_t lGold, std::int64_t lExp,
                                           std::uint8_t btEnd, int iIndex, int nStageID)
{
    auto vChar = hud::CurrentChar();
    auto vAccount = hud::Account();
    // The caller has already entered the number in the map, so a record stopped here for lack of
    // an account is tried again by the next SendPacket_Reward.
    if (!vHost || !vChar || !vAccount) {
        return;
    }
    CS_SAVESTAGERESOURCE_REQ vMSG;
    vMSG.nGameDB = GameDBNumber();
    vMSG.lCharNo = vChar->a_lSerialNO();
    vMSG.nIndex = iIndex;
    vMSG.lGold = lGold;
    vMSG.lExp = lExp;
    vMSG.lPotion = vAccount->a_iHPPotion();
    vMSG.btEnd = btEnd;
    vMSG.nStageID = nStageID;
    vMSG.Send(*vHost);
    JQ_Log::Trace(this, fmt::format("stage record {} sent: {} gold, {} experience", iIndex, lGold, lExp));
}

void JQ_GamePanelCtrl::SendPacket_Item(Shared<JQ_Session> vHost, Shared<JQ_ItemBase> vItemList)
{
    auto vChar = hud::CurrentChar();
    if (!vHost || !vChar || !vItemList) {
        return;
    }
    CS_SAVESTAGEITEM_REQ vMSG;
    vMSG.iGameDB = GameDBNumber();
    vMSG.lCharNo = vChar->a_lSerialNO();
    vMSG.nIndex = vItemList->a_iSavedIndex();
    vMSG.iItemID = vItemList->a_vItemData() ? vItemList->a_vItemData()->a_iID() : 0;
    vMSG.lExp = vItemList->a_lEXP();
    // The four casts keep the low eight bits, so these values have to lie within 0 to 255 to
    // arrive unchanged.
    vMSG.btGrade = static_cast<std::uint8_t>(vItemList->a_eGrade());
    vMSG.btLevel = static_cast<std::uint8_t>(vItemList->a_iUpgrade());
    vMSG.btTranscend = static_cast<std::uint8_t>(vItemList->a_iTranscendence());
    vMSG.btReinforce = static_cast<std::uint8_t>(vItemList->a_iReinforce());
    // The two arrays let the loop below address the message's numbered fields by slot.
    int* pOptions[] = {&vMSG.iOption1, &vMSG.iOption2, &vMSG.iOption3};
    float* pRates[] = {&vMSG.fOptionRate1, &vMSG.fOptionRate2, &vMSG.fOptionRate3};
    std::size_t iSlot = 0;
    for (const auto& [eStat, vOption] : vItemList->a_dicItemOptions()) {
        if (iSlot >= 3) {
            break;
        }
        // A null option takes no slot: with A, null and B, the first two fields hold A and B. An
        // option without its chart row still takes one, with ID 0 and its own rate.
        if (!vOption) {
            continue;
        }
        *pOptions[iSlot] = vOption->a_vItemOptionData() ? vOption->a_vItemOptionData()->a_iID() : 0;
        *pRates[iSlot] = vOption->a_fOptionRating();
        ++iSlot;
    }
    vMSG.Send(*vHost);
    JQ_Log::Trace(this, fmt::format("drop {} sent: item {}", vMSG.nIndex, vMSG.iItemID));
}

// Experience comes before gold, and both have the same type, so swapped arguments would compile
// unnoticed.
void JQ_GamePanelCtrl::SetSavedResource(std::int64_t lExp, std::int64_t lGold)
{
    m_lSavedExp = lExp;
    m_lSavedGold = lGold;
    JQ_Log::Trace(this, fmt::format("the server holds {} gold and {} experience of the stage", lGold, lExp));
}

// With 1500 gained and 1200 saved, 300 remain. A saved figure above the total gives 0 rather than
// a negative amount.
std::int64_t JQ_GamePanelCtrl::GetNotSavedGold()
{
    auto vChar = hud::CurrentChar();
    if (!vChar) {
        return 0;
    }
    const std::int64_t lTotal = vChar->GetTotalStageGold();
    return lTotal > m_lSavedGold ? lTotal - m_lSavedGold : 0;
}

std::int64_t JQ_GamePanelCtrl::GetNotSavedExp()
{
    auto vChar = hud::CurrentChar();
    if (!vChar) {
        return 0;
    }
    const std::int64_t lTotal = vChar->GetTotalStageExp();
    return lTotal > m_lSavedExp ? lTotal - m_lSavedExp : 0;
}
