/*
 * Holds the data of a single guild notice. FromJSON fills it from a server row, while the writing
 * panel fills a fresh one through the setters before saving it. The list rows read it back for
 * their labels and their delete button, and the board uses its type and sequence number for
 * paging.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Record.h"
#include "game/guild/JQ_GuildNoticeType.h"

namespace engine {
class Json;
}

// One notice of the guild's notice board.
class JQ_GuildNotice : public engine::Record {
    ENGINE_CLASS(JQ_GuildNotice, engine::Record)
public:
    static constexpr const char* m_strWriterNameKEY = "NickName";
    static constexpr const char* m_strAccNoKEY = "AccountNo";
    static constexpr const char* m_strSeqNoKEY = "SeqNo";
    static constexpr const char* m_strBodyKEY = "Text";
    static constexpr const char* m_strTitleKEY = "Title";
    static constexpr const char* m_strWriteSecondKEY = "Second";
    static constexpr const char* m_strTypeKEY = "Type";

    virtual ~JQ_GuildNotice() = default;

    // Reads a notice row; the server sends line breaks of title and body as a
    // backslash and "n", which become line breaks again. An empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    const std::string& a_strWriterName() const { return m_strWriterName; }
    // The text setters take their argument by value and move it in, so a caller that passes a
    // temporary pays for no extra copy.
    void a_strWriterName(std::string strValue) { m_strWriterName = std::move(strValue); }
    std::int64_t a_lAccNo() const { return m_lAccNo; }
    void a_lAccNo(std::int64_t lValue) { m_lAccNo = lValue; }
    int a_iSeqNo() const { return m_iSeqNo; }
    void a_iSeqNo(int iValue) { m_iSeqNo = iValue; }
    const std::string& a_strBody() const { return m_strBody; }
    void a_strBody(std::string strValue) { m_strBody = std::move(strValue); }
    const std::string& a_strTitle() const { return m_strTitle; }
    void a_strTitle(std::string strValue) { m_strTitle = std::move(strValue); }
    int a_iWriteSecond() const { return m_iWriteSecond; }
    void a_iWriteSecond(int iValue) { m_iWriteSecond = iValue; }
    JQ_GuildNoticeType a_eType() const { return m_eType; }
    void a_eType(JQ_GuildNoticeType eValue) { m_eType = eValue; }

private:
    std::string m_strWriterName;
    // Compared with the account's serial number to tell whether the player wrote the notice.
    std::int64_t m_lAccNo = 0;
    // Doubles as the paging cursor: the next page is requested with the number of the last normal
    // notice shown.
    int m_iSeqNo = 0;
    std::string m_strBody;
    std::string m_strTitle;
    // An age in seconds, not a clock time: 7200 shows as two hours ago.
    int m_iWriteSecond = 0;
    JQ_GuildNoticeType m_eType = JQ_GuildNoticeType::Normal;
};
