// What the social, guild and PvP calls share: the escaping of typed text and the
// registration of the handlers that the roads bind by name.

#include <string>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/scene/ClassInfo.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"

void JQ_AccountCtrl::DescribeSocial(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_GUILD_LOAD);
    METHOD(OnAPI_LOAD_FRIEND_GAME);
    METHOD(OnAPI_LOAD_FRIEND_INVITE);
    METHOD(OnAPI_FRIENDCHARLIST);
    METHOD(OnAPI_BEFOREHAND_LOAD_FRIEND);
    METHOD(RetrySideRequest);
    METHOD(SkipSideRequest);
    METHOD(OnAPI_LOAD_MAIL);
    METHOD(OnAPI_MAIL_GETREWARD);
    METHOD(OnAPI_LOAD_BANNER);
    METHOD(OnAPI_LOAD_BUTTON_IMG);
    METHOD(OnAPI_FRIENDINVITE_GAME);
    METHOD(OnAPI_FRIEND);
    METHOD(OnAPI_FRIENDFIND);
    METHOD(OnAPI_FINDFRIEND_AGAIN);
    METHOD(OnAPI_FRIENDDETAILINFO);
    METHOD(OnAPI_FRIENDRAID);
    METHOD(OnAPI_LOAD_SENDGOLD_TARGETS);
    METHOD(OnAPI_LOAD_SENDGOLD_TARGET_INFO);
    METHOD(OnAPI_LOAD_SENDGOLD_TARGET_SEARCH);
    METHOD(OnAPI_SEND_GOLD);
    METHOD(OnAPI_RANKING_CHARACTER);
    METHOD(OnAPI_RANKING_EQUIPMENT);
    METHOD(OnAPI_ITEM_INFO);
    METHOD(OnAPI_LOAD_HALL_OF_HONOR);
    METHOD(OnAPI_HALL_OF_HONOR_DETAILINFO);
    METHOD(OnAPI_GUILD_LOAD_RANK);
}

std::string JQ_AccountCtrl::EscapeUserText(std::string_view strText)
{
    // Form encoding: a blank is "+". Every "%" of the text is escaped itself, so each
    // "%20" of the percent form stands for a blank.
    const std::string strEncoded = engine::UrlEncode(strText);
    std::string strForm;
    strForm.reserve(strEncoded.size());
    for (std::size_t i = 0; i < strEncoded.size(); ++i) {
        if (strEncoded.compare(i, 3, "%20") == 0) {
            strForm += '+';
            i += 2;
        } else {
            strForm += strEncoded[i];
        }
    }
    return strForm;
}

std::string JQ_AccountCtrl::EscapeMultiLineText(std::string_view strText)
{
    std::string strLines;
    strLines.reserve(strText.size());
    for (const char c : strText) {
        if (c == '\n') {
            strLines += "\\n";
        } else if (c != '\r') {
            strLines += c;
        }
    }
    return EscapeUserText(strLines);
}
