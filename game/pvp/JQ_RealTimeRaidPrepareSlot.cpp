/*
 * Draws one place of the raid room, either held by a member or empty. ResetInfo remembers the
 * character and fills the board, while Clear forgets it and shows the mark of the room's kind. The
 * host mark is worked out from the remembered character and the stored host number, so either may
 * arrive first.
 */
#include "game/pvp/JQ_RealTimeRaidPrepareSlot.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/pvp/JQ_RealTimeRoomType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

void Show(const engine::Ref<engine::Object>& vObject, bool bShow)
{
    if (auto vLocked = vObject.TryLock()) {
        vLocked->SetActive(bShow);
    }
}

void SetText(const engine::Ref<engine::Label>& vLabel, std::string strText)
{
    if (auto vLocked = vLabel.TryLock()) {
        vLocked->SetText(std::move(strText));
    }
}

std::string FormatKEY(const char* strKEY, int iValue)
{
    return engine::Format(engine::Localization::Get(strKEY), {iValue});
}

} // namespace

void JQ_RealTimeRaidPrepareSlot::ResetInfo(engine::Ref<JQ_CharacterCtrl> vCHAR)
{
    if (!vCHAR) {
        return;
    }
    // Stored before the other overload runs, because ShowHostMark there reads the team from this
    // character.
    m_vCharacterCTRL = vCHAR;
    auto vDB = vCHAR->a_vCharacterDB();
    // A character without a database still gets its board, with level, attack and defence at 0.
    const int iLevel = vDB ? vDB->a_iLevel() : 0;
    const int iAP = vDB ? vDB->GetSTAT(JQ_StatType::AP) : 0;
    const int iDP = vDB ? vDB->GetSTAT(JQ_StatType::DP) : 0;
    ResetInfo(iLevel, vCHAR->a_strNickName(), iAP, iDP);
}

void JQ_RealTimeRaidPrepareSlot::ResetInfo(int iLevel, const std::string& strNickName, int iAP, int iDP)
{
    Show(m_Board, true);
    Show(m_AutoSet, false);
    Show(m_InviteSet, false);
    ShowHostMark();
    SetText(m_LevelLabel, FormatKEY("text_key_ui_format_level", iLevel));
    SetText(m_NickNameLabel, strNickName);
    SetText(m_APValueLabel, FormatKEY("text_key_ui_format_wealth", iAP));
    SetText(m_DPValueLabel, FormatKEY("text_key_ui_format_wealth", iDP));
}

void JQ_RealTimeRaidPrepareSlot::Clear(JQ_RealTimeRoomType eType)
{
    m_vCharacterCTRL = nullptr;
    Show(m_Board, false);
    const bool bInvite = eType == JQ_RealTimeRoomType::invite;
    Show(m_InviteSet, bInvite);
    Show(m_AutoSet, !bInvite);
    Show(m_HostSet, false);
}

void JQ_RealTimeRaidPrepareSlot::a_btHostNo(std::uint8_t btHostNo)
{
    // An empty place keeps the number too, so a member placed later gets the right mark from
    // ResetInfo.
    m_btHostNo = btHostNo;
    if (m_vCharacterCTRL) {
        ShowHostMark();
    }
}

bool JQ_RealTimeRaidPrepareSlot::isHost() const
{
    auto vCHAR = m_vCharacterCTRL.TryLock();
    // A character that has gone no longer locks, so its place stops counting as the host's.
    return vCHAR && vCHAR->a_vTeam() == m_btHostNo;
}

void JQ_RealTimeRaidPrepareSlot::ShowHostMark()
{
    Show(m_HostSet, isHost());
}
