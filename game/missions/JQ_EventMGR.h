#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_AccountCtrl;
class JQ_EventDB;

enum class JQ_EventType : std::uint8_t;
enum class JQ_StageType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The server's running events, one record per event id, ended on the client's own
// clock; also the hot-time texts of the screens and the regeneration of the charged
// resources, which runs every frame.
class JQ_EventMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_EventMGR, JQ_Manager)
public:
    static constexpr const char* m_strHotTimeFMT = "{0} {1}\n";

    static Ref<JQ_EventMGR> a_inst();

    // One event switched on (added, or restarted in place) or off.
    void RecvEventData(int iID, std::uint8_t btType, std::uint8_t btTarget, int iValue, bool bEnable,
                       double dDuration);
    // The whole set in place of the held one. The lists are index-aligned; entries
    // past the shortest are dropped, and a repeated id keeps its last entry.
    void InitEventData(const std::vector<int>& vID, const std::vector<std::uint8_t>& vType,
                       const std::vector<std::uint8_t>& vTarget, const std::vector<int>& vValue,
                       const std::vector<double>& vDuration);

    // Every held event of that kind; empty when there is none.
    std::vector<Shared<JQ_EventDB>> GetEventData(JQ_EventType eType) const;
    // The hot-time lines for a stage type; empty when no event applies.
    std::string GetEventContents(JQ_StageType eStageType, bool bStageUI) const;
    // Whether some held event applies to some of the stage types.
    bool GetEventContents(const std::vector<JQ_StageType>& vStageTypes) const;
    // "X" and the multiplier of the event; none without a positive bonus. The kind is
    // not looked at.
    std::optional<std::string> GetEventPickRateText(JQ_EventType eType, int iID) const;

    // Ends at most one expired event a frame.
    void CheckEventTime();
    // One charge for each charged resource whose charge time has run out.
    void UpdateChargeResource();

    const engine::OrderedMap<int, Shared<JQ_EventDB>>& a_dicEvent() const { return m_dicEvent; }
    float a_fGoldDebuffTime() const { return m_fGoldDebuffTime; }

protected:
    void OnFrame() override;

private:
    static inline JQ_SingletonOBJ<JQ_EventMGR> m_vInstance;

    // The account once the chart manager has made it; never made from here.
    Ref<JQ_AccountCtrl> Account() const;
    std::string GradeRateLine(const std::optional<std::string>& strRate, bool bStageUI) const;

    engine::OrderedMap<int, Shared<JQ_EventDB>> m_dicEvent;
    float m_fGoldDebuffTime = 0.0f;
    mutable Ref<JQ_AccountCtrl> m_vAccountCtrl;
};
