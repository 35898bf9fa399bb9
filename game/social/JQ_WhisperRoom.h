#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"

namespace engine {
class Json;
}

// One whisper message.
class JQ_Whisper {
public:
    static constexpr const char* m_strUniqueIDKEY = "SerialNo";
    static constexpr const char* m_strMSGKEY = "Text";
    static constexpr const char* m_strWriteTimeKEY = "Date";
    static constexpr const char* m_strSenderKEY = "Sender";

    // A message row of the room's page; the nickname is the room's partner. An empty
    // node changes nothing.
    void FromJSON(const engine::Json& vData, const std::string& strNickName);

    std::int64_t a_lUniqueID() const { return m_lUniqueID; }
    void a_lUniqueID(std::int64_t lValue) { m_lUniqueID = lValue; }
    const std::string& a_strNickName() const { return m_strNickName; }
    void a_strNickName(std::string strValue) { m_strNickName = std::move(strValue); }
    const std::string& a_strMSG() const { return m_strMSG; }
    void a_strMSG(std::string strValue) { m_strMSG = std::move(strValue); }
    engine::DateTime a_vWriteTime() const { return m_vWriteTime; }
    void a_vWriteTime(engine::DateTime vValue) { m_vWriteTime = vValue; }
    std::uint8_t a_btSender() const { return m_btSender; }
    void a_btSender(std::uint8_t btValue) { m_btSender = btValue; }

private:
    std::int64_t m_lUniqueID = 0;
    std::string m_strNickName;
    std::string m_strMSG;
    engine::DateTime m_vWriteTime;
    std::uint8_t m_btSender = 0;
};

// One conversation with one other player, keyed by the partner's account number.
class JQ_WhisperRoom {
public:
    static constexpr const char* m_strGroupIDKEY = "ChatGroup";
    static constexpr const char* m_strTargetNoKEY = "TargetNo";
    static constexpr const char* m_strFinalNickNameKEY = "Name";
    static constexpr const char* m_strFinalMSGKEY = "Text";
    static constexpr const char* m_strFinalWriteTimeKEY = "Date";
    static constexpr const char* m_strFinalSenderKEY = "Sender";
    static constexpr const char* m_strNewKEY = "New";
    // Messages in one page of the message call.
    static constexpr int m_iPAGE_COUNT = 20;

    // Reads a chat-group row; an empty node changes nothing.
    void FromJSON(const engine::Json& vDATA);
    // Adds a page (newest first) in front of the messages held, so the list stays
    // oldest first.
    void AddWhisperList(const engine::Json& vDATA);
    void ClearWhisperList() { m_vWHISPERs.clear(); }
    // The serial number from which the next older page loads: that of the oldest
    // message once a full page is held, else 0.
    std::int64_t GetNextUniqueID() const;

    int a_iGroupID() const { return m_iGroupID; }
    void a_iGroupID(int iValue) { m_iGroupID = iValue; }
    std::int64_t a_lTargetNo() const { return m_lTargetNo; }
    void a_lTargetNo(std::int64_t lValue) { m_lTargetNo = lValue; }
    const std::string& a_strFinalNickName() const { return m_strFinalNickName; }
    void a_strFinalNickName(std::string strValue) { m_strFinalNickName = std::move(strValue); }
    const std::string& a_strFinalMSG() const { return m_strFinalMSG; }
    void a_strFinalMSG(std::string strValue) { m_strFinalMSG = std::move(strValue); }
    engine::DateTime a_dtFinalWriteTime() const { return m_dtFinalWriteTime; }
    void a_dtFinalWriteTime(engine::DateTime dtValue) { m_dtFinalWriteTime = dtValue; }
    std::uint8_t a_btFinalSender() const { return m_btFinalSender; }
    void a_btFinalSender(std::uint8_t btValue) { m_btFinalSender = btValue; }
    std::vector<engine::Shared<JQ_Whisper>>& a_vWHISPERs() { return m_vWHISPERs; }
    const std::vector<engine::Shared<JQ_Whisper>>& a_vWHISPERs() const { return m_vWHISPERs; }
    void a_vWHISPERs(std::vector<engine::Shared<JQ_Whisper>> vValue) { m_vWHISPERs = std::move(vValue); }
    std::uint8_t a_btNew() const { return m_btNew; }
    void a_btNew(std::uint8_t btValue) { m_btNew = btValue; }

private:
    int m_iGroupID = 0;
    std::int64_t m_lTargetNo = 0;
    std::string m_strFinalNickName;
    std::string m_strFinalMSG;
    engine::DateTime m_dtFinalWriteTime;
    std::uint8_t m_btFinalSender = 0;
    // A new room counts as unread until the player opens it.
    std::uint8_t m_btNew = 1;
    std::vector<engine::Shared<JQ_Whisper>> m_vWHISPERs;
};
