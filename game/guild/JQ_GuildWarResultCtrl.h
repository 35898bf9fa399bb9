#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
class ScrollView;
} // namespace engine

class JQ_BattleSchedule;
class JQ_GuildInfoPopupCtrl;
class JQ_GuildPlunderRankData;
class JQ_GuildTerriRankMemberData;
class JQ_GuildTerritoryMapData;

// The guild war result window: territory holders, the daily plunder ranking and the
// guild's personal ranking, with today's plunder window in device time.
class JQ_GuildWarResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildWarResultCtrl, JQ_SimpleComp)
public:
    enum class JQ_GuildWarResultCategoryType : std::uint8_t {
        TerritoryResult = 0,
        DailyPlunder = 1,
        WeeklyPersonal = 2,
        Count = 3
    };

    void ResetGuildWarResult();
    void DoChangeViewByCategory();
    void DoRequestResultByCategory();
    void TryRequestTerritoryRank();
    void TryRequestPlunderRank();
    void TryRequestPersonalRank();
    void OnTerritoryInfoResponse(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs);
    void OnPlunderInfoResponse(std::vector<Shared<JQ_GuildPlunderRankData>> vDATAs);
    void OnPersonalInfoResponse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs);
    engine::Routine DoEntryTerritoryITEM(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs);
    engine::Routine DoEntryPlunderITEM(std::vector<Shared<JQ_GuildPlunderRankData>> vDATAs);
    engine::Routine DoEntryPersonalITEM(std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs);
    void ClearDATA(Ref<engine::Grid> vGrid);
    void ResetScrollView();
    void OnCategoryChange(Ref<engine::Object> vButton);
    void OnClosePopup();
    bool OnCloseGuildInformationCTRL();
    void ResetStartTime();

    // The shown start and end of the plunder window, in device time: iStartSeconds after
    // the server day's midnight for iDuration seconds; after today's window, tomorrow's.
    static std::pair<engine::DateTime, engine::DateTime> PlunderWindow(engine::DateTime dtServerNow,
                                                                       engine::DateTime dtDeviceNow,
                                                                       int iStartSeconds, int iDuration);

    // The guild information popup inside the results.
    const Ref<JQ_GuildInfoPopupCtrl>& a_vGuildInfoCTRL() const { return m_vGuildInfoCTRL; }
    JQ_GuildWarResultCategoryType a_eCurrCategory() const { return m_eCurrCategory; }

private:
    void ResetTitle(const char* strKEY);

    JQ_GuildWarResultCategoryType m_eCurrCategory = JQ_GuildWarResultCategoryType::TerritoryResult;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vTerritoryGrid;
    Ref<engine::Grid> m_vPlunderGrid;
    Ref<engine::Grid> m_vPersonalGrid;
    Ref<engine::Localize> m_vTitle;
    std::vector<Ref<engine::Object>> m_vCategoryBUTTONs;
    std::vector<Ref<engine::Object>> m_vView;
    Ref<JQ_GuildInfoPopupCtrl> m_vGuildInfoCTRL;
    Ref<engine::Label> m_vPlunderStartTimeLabel;
    // Per category, the line its page shows when its reply listed nothing.
    std::vector<Ref<engine::Object>> m_vEmptyNotes;
};
