#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"

// A text the client writes from its own localized texts, kept so that it can be
// written again in another language: a text read by key and filled with its
// arguments; without a key, its arguments written one after the other; or a plain
// value.
struct JQ_ChatText {
    std::string strKEY;
    std::vector<JQ_ChatText> vArgs;
    std::optional<engine::FormatArg> vValue;

    static JQ_ChatText Key(std::string strKEY, std::vector<JQ_ChatText> vArgs = {});
    static JQ_ChatText Joined(std::vector<JQ_ChatText> vParts);
    static JQ_ChatText Value(engine::FormatArg vValue);

    // The text in the language of the moment.
    std::string Write() const;
};

// One line of the chat log, as displayed.
class JQ_ChatInfo {
public:
    GROUP_TYPE a_eType() const { return m_eTYPE; }
    void a_eType(GROUP_TYPE eType) { m_eTYPE = eType; }
    // A line written from the client's own texts reads in the language of the moment,
    // so a language switch does not leave it in the old one.
    const std::string& a_strMSG() const;
    void a_strMSG(std::string strMSG);
    void a_strMSG(JQ_ChatText vText);
    const std::string& a_strWritter() const { return m_strWritter; }
    void a_strWritter(std::string strWritter) { m_strWritter = std::move(strWritter); }
    engine::DateTime a_vWriteTime() const { return m_vWriteTime; }
    void a_vWriteTime(engine::DateTime vTime) { m_vWriteTime = vTime; }
    SHOW_TYPE a_eShowType() const { return m_eShowType; }
    void a_eShowType(SHOW_TYPE eType) { m_eShowType = eType; }
    SHOW_KIND a_eShowKind() const { return m_eShowKind; }
    void a_eShowKind(SHOW_KIND eKind) { m_eShowKind = eKind; }
    std::int64_t a_lUnitID() const { return m_lUnitID; }
    void a_lUnitID(std::int64_t lUnitID) { m_lUnitID = lUnitID; }

private:
    GROUP_TYPE m_eTYPE = GROUP_TYPE::GAME_ROOM;
    mutable std::string m_strMSG;
    std::optional<JQ_ChatText> m_vText;
    mutable std::string m_strLanguage;
    std::string m_strWritter;
    engine::DateTime m_vWriteTime;
    SHOW_TYPE m_eShowType = SHOW_TYPE::None;
    SHOW_KIND m_eShowKind = SHOW_KIND::Count;
    std::int64_t m_lUnitID = 0;
};
