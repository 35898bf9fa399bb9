/*
 * Builds chat texts as small trees of keys, joined parts and plain values, and writes them in the
 * current language. A chat line keeps such a tree beside the finished string and refreshes the
 * string when it is read after a language switch.
 */
#include "game/social/JQ_ChatInfo.h"

#include <utility>

#include "engine/widgets/Localization.h"

JQ_ChatText JQ_ChatText::Key(std::string strKEY, std::vector<JQ_ChatText> vArgs)
{
    JQ_ChatText vText;
    vText.strKEY = std::move(strKEY);
    vText.vArgs = std::move(vArgs);
    return vText;
}

JQ_ChatText JQ_ChatText::Joined(std::vector<JQ_ChatText> vParts)
{
    JQ_ChatText vText;
    vText.vArgs = std::move(vParts);
    return vText;
}

JQ_ChatText JQ_ChatText::Value(engine::FormatArg vValue)
{
    JQ_ChatText vText;
    vText.vValue = std::move(vValue);
    return vText;
}

std::string JQ_ChatText::Write() const
{
    // A value wins over a key or arguments; an object with none of the three writes an empty
    // string.
    if (vValue) {
        return engine::Format("{0}", std::vector<engine::FormatArg>{*vValue});
    }
    if (strKEY.empty()) {
        std::string strJoined;
        for (const auto& vPart : vArgs) {
            strJoined += vPart.Write();
        }
        return strJoined;
    }
    // A plain value goes in as it is, so the pattern's own number format applies.
    std::vector<engine::FormatArg> vFilled;
    vFilled.reserve(vArgs.size());
    for (const auto& vArg : vArgs) {
        vFilled.push_back(vArg.vValue ? *vArg.vValue : engine::FormatArg(vArg.Write()));
    }
    return engine::Format(engine::Localization::Get(strKEY), vFilled);
}

const std::string& JQ_ChatInfo::a_strMSG() const
{
    // The language is compared at each read, so the tree is written again once per switch, not per
    // call.
    if (m_vText && m_strLanguage != engine::Localization::Language()) {
        m_strLanguage = engine::Localization::Language();
        m_strMSG = m_vText->Write();
    }
    return m_strMSG;
}

void JQ_ChatInfo::a_strMSG(std::string strMSG)
{
    // Without this reset the getter would overwrite the fixed string after a switch.
    m_vText.reset();
    m_strMSG = std::move(strMSG);
}

void JQ_ChatInfo::a_strMSG(JQ_ChatText vText)
{
    m_strLanguage = engine::Localization::Language();
    // The text has to be written before vText is moved from.
    m_strMSG = vText.Write();
    m_vText = std::move(vText);
}
