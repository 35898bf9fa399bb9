// Selecting one of the three character slots on the server, and creating the
// character of an empty one.

#include <exception>
#include <string>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hub/JQ_CharacterUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// The character screen waits with its back key locked until the call ends.
void ReleaseBackKey()
{
    // On another screen the cast gives nothing and the call has no effect, so failure paths may
    // call this without checking the screen, and more than once.
    if (auto vCharacterUI = JQ_UIBase::a_vCurrentUI().As<JQ_CharacterUI>()) {
        vCharacterUI->a_bBackBtnCheck(false);
    }
}

} // namespace

// Only the reply handlers are registered for reflection; a new reply handler in this group belongs
// in this list as well.
void JQ_AccountCtrl::DescribeCharacter(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_CHARACTER_SELECT);
    METHOD(OnAPI_CREATE_CHAR);
}

engine::Routine JQ_AccountCtrl::DoAPI_CHARACTER_SELECT(std::uint8_t btSlotID,
                                                       engine::Shared<engine::Callback> onFinish)
{
    co_await APIUpdate(STEP::API_CHARACTER_SELECT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), btSlotID});
    // The reply handler reports through these shared flags, not through a return value. On success
    // the back key is not released here; what follows is left to onFinish.
    if (m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    } else {
        // Ignored or refused before sending: the screen must be usable again.
        ReleaseBackKey();
    }
}

void JQ_AccountCtrl::OnAPI_CHARACTER_SELECT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR)
{
    // The key is released at once on a failed reply; a second release after the wait in
    // DoAPI_CHARACTER_SELECT only sets the same value again.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        ReleaseBackKey();
        return;
    }
    try {
        // The server's slot wins over the local one. With slot 1 selected, a reply naming 2 moves
        // the selection to 2, and a reply without the field resets it to 1, the default passed in.
        const auto btSlot = JQ_JSONCtrl::GetBYTE((*vRESULT)["table1"][0], m_strSlotIndex, m_btSlotIndex);
        ResetSlotIndex(btSlot);
    } catch (const std::exception&) {
        // A damaged slot keeps the local selection.
    }
    m_eSTEP = STEP::Next;
}

engine::Routine JQ_AccountCtrl::DoAPI_CREATE_CHAR(std::uint8_t btSlotID, JQ_InfluenceType eInfluenceType,
                                                  JQ_ElementType eElement,
                                                  engine::Shared<engine::Callback> onFinish)
{
    // The two enums travel as plain numbers, so their values are part of the agreement with the
    // server and must not be renumbered on one side alone.
    co_await APIUpdate(STEP::API_CREATE_CHAR, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), btSlotID,
                        static_cast<int>(eInfluenceType), static_cast<std::int32_t>(eElement)});
    if (m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    } else {
        ReleaseBackKey();
    }
}

void JQ_AccountCtrl::OnAPI_CREATE_CHAR(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    // Only the transport is checked here, because the handler judges "Result" itself and tells a
    // refusal in its own way below.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    int iResult = -1;
    std::int64_t lSerialNo = 0;
    try {
        const auto& vRow = (*vRESULT)["table0"][0];
        iResult = JQ_JSONCtrl::GetINT(vRow, "Result", 0);
        lSerialNo = JQ_JSONCtrl::GetLONG(vRow, "SerialNo", 0);
    } catch (const std::exception&) {
        // "Result" may already have been read as 0 when "SerialNo" throws, so the failure code is
        // put back.
        iResult = -1;
    }
    // The new serial goes to the character of the selected slot, not to the btSlotID that was
    // sent, so both must name the same slot when the reply arrives.
    auto vCHAR = GetCharacterDB(m_btSlotIndex);
    // A good code is not enough: "Result" 0 with "SerialNo" 0 is still a refusal, since 0 stands
    // for no character.
    if (iResult >= 0 && lSerialNo != 0 && vCHAR) {
        vCHAR->a_lSerialNO(lSerialNo);
        // Cleared so that the test after the wait in DoAPI_CREATE_CHAR passes and onFinish runs.
        m_bAPIResultFail = false;
        m_eSTEP = STEP::Completed;
        return;
    }
    // A refusal is told, not swallowed: the screen would otherwise wait for ever.
    m_bAPIResultFail = true;
    // Completed also ends a refused call; the fail flag set before it is what makes the waiting
    // routine release the back key and skip onFinish.
    m_eSTEP = STEP::Completed;
    EnableScreenInput();
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_error_connect"),
                            {"text_key_ui_ok"}, {{}}, false);
    }
}
