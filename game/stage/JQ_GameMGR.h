#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_OBJBase;
class JQ_PlayUI;
class JQ_SubjugateBossAppear;
class JQ_TriggerData;

enum class JQ_TriggerType : std::uint8_t;

// The stage manager: holds the seven tables of the stage being played, read from the
// stage's own chart file and linked to one another, and is the one entry point for
// the stage's trigger events. It lives as long as the stage scene. The class also
// keeps a few values that screens outside the stage share across scene changes.
class JQ_GameMGR : public JQ_ChartMGR {
    ENGINE_CLASS(JQ_GameMGR, JQ_ChartMGR)
public:
    using TriggerList = std::vector<Shared<JQ_TriggerData>>;

    static Ref<JQ_GameMGR> a_inst() { return m_vInstance.a_inst(); }
    // Nothing of its own; called at the login screen so that the shared values exist.
    static void InitMGR() {}

    // The seven stage chart types, trigger to spawn group.
    bool InitChartRange() override;

    // Reads "stage/" + strFileName with the seven sheets, then links the rows: unit
    // data, triggers, AI, spawns, in that order.
    virtual engine::Routine Load(std::string strFileName, glm::vec3 vStartPOS, glm::vec3 vStartDIR);
    using JQ_ChartMGR::Load;
    // Preloads the unit models of the stage and the result window.
    virtual engine::Routine WarmingUP(float fMIN, float fRANGE);

    // The arranging steps of a load; each skips links to rows that do not exist.
    virtual void ArrangeUnitData();
    virtual void ArrangeTrigger();
    virtual void ArrangeAI();
    virtual void ArrangeSpawn();

    // Hands trigger rows to the object that counts them: the host object for a local
    // row, else the play scene. Nothing while no play scene is registered; an empty
    // host stands for the play scene.
    virtual void DoTRIGGER(const TriggerList& vTriggers, Ref<JQ_OBJBase> vHost, int iTrap);
    virtual void DoTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap);
    // The stage-wide rows of one kind, with trap id 0.
    virtual void DoTRIGGER(JQ_TriggerType eType, Ref<JQ_OBJBase> vHost);

    const Ref<JQ_PlayUI>& a_vHostUI() const { return m_vHostUI; }
    void a_vHostUI(Ref<JQ_PlayUI> vHostUI) { m_vHostUI = std::move(vHostUI); }
    // Whether the next scene-loaded notice ends the manager.
    bool a_bDestroyOnLoad() const { return m_bDestroyOnLoad; }
    void a_bDestroyOnLoad(bool bDestroyOnLoad) { m_bDestroyOnLoad = bDestroyOnLoad; }
    // The stage-wide trigger rows by trigger kind; empty until a stage-wide group exists.
    const std::vector<TriggerList>& a_vTriggers() const { return m_vTriggers; }
    glm::vec3 a_vStartPOS() const { return m_vStartPOS; }
    glm::vec3 a_vStartDIR() const { return m_vStartDIR; }

    // Consecutive exploration (a stage repeated automatically) is on.
    static bool a_bConsecutivelyFlag() { return m_bConsecutivelyFlag; }
    static void a_bConsecutivelyFlag(bool bFlag) { m_bConsecutivelyFlag = bFlag; }
    // The nickname the find-friend flow searches.
    static const std::string& a_strFindTargetName() { return m_strFindTargetName; }
    static void a_strFindTargetName(std::string strName) { m_strFindTargetName = std::move(strName); }
    // A time kept across the scene change into a real-time raid.
    static float a_fRealTimeRaidStartOldTime() { return m_fRealTimeRaidStartOldTime; }
    static void a_fRealTimeRaidStartOldTime(float fTime) { m_fRealTimeRaidStartOldTime = fTime; }
    // The subjugation field boss present now, one for the whole client; an empty record
    // (no boss) until the first notice.
    static Shared<JQ_SubjugateBossAppear> a_vSubjugateBossAppear() { return m_vSubjugateBossAppear; }
    static void a_vSubjugateBossAppear(Shared<JQ_SubjugateBossAppear> vBoss)
    {
        m_vSubjugateBossAppear = std::move(vBoss);
    }

    // Folder of the stage table files inside the chart folder.
    static const std::string m_strLocalPath;

protected:
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    static inline JQ_SingletonOBJ<JQ_GameMGR> m_vInstance;
    static inline bool m_bConsecutivelyFlag = false;
    static inline std::string m_strFindTargetName;
    static inline float m_fRealTimeRaidStartOldTime = 0.0f;
    static Shared<JQ_SubjugateBossAppear> m_vSubjugateBossAppear;

    Ref<JQ_PlayUI> m_vHostUI;
    bool m_bDestroyOnLoad = true;
    std::vector<TriggerList> m_vTriggers;
    glm::vec3 m_vStartPOS{0.0f};
    glm::vec3 m_vStartDIR{0.0f};
};
