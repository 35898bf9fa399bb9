#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

enum class JQ_TutorialTYPE : std::uint8_t;

class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_TutorialCtrl;
class JQ_CharSkillBase;

// Decides which screen tutorial starts on the current screen, refuses the back key while
// one runs, and keeps which of the ten tutorial stages any character has cleared. The
// done flags themselves live in the settings file, written by the resource manager.
class JQ_TutorialMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_TutorialMGR, JQ_SimpleMGR)
public:
    using StageGroups = engine::OrderedMap<JQ_TutorialTYPE, std::vector<JQ_TutorialTYPE>>;
    static constexpr int kClearHistoryCount = 10;

    static Ref<JQ_TutorialMGR> a_inst() { return m_vInstance.a_inst(); }

    // Starts the first due tutorial of the current screen's list; whether one runs.
    bool StartTutorial();
    // Starts that tutorial when it is due.
    void ChoiceTutorial(JQ_TutorialTYPE eTutorial);
    // The common starter: settles or skips what the player already knows, else opens
    // the guide overlay; whether a guide runs.
    bool ResetTutorial(JQ_TutorialTYPE eTutorialType);
    // Whether the type has steps, is not done and its requirement is done.
    bool IsDue(JQ_TutorialTYPE eType) const;

    // A one-button box that says the tutorial cannot be left; vOK runs after its button.
    void DenyBackButton(Shared<Callback> vOK);
    void OnCloseDenyBackButtonMSG();

    // The guide overlay under the current screen's popup root; none without one.
    Ref<JQ_TutorialCtrl> AddTutorialBase();

    // The skip tests: the player already knows how to reinforce, or has raised a skill.
    bool canReinforceTutorial();
    bool IsSKILLUP();
    static bool IsSKILLUP(const std::vector<Shared<JQ_CharSkillBase>>* vSKILLs);

    const Ref<JQ_TutorialCtrl>& a_vTutorialCTRL() const { return m_vTutorialCTRL; }
    void a_vTutorialCTRL(Ref<JQ_TutorialCtrl> vCtrl) { m_vTutorialCTRL = std::move(vCtrl); }
    const Ref<JQ_ItemCtrl>& a_vReinforceITEM() const { return m_vReinforceITEM; }
    void a_vReinforceITEM(Ref<JQ_ItemCtrl> vITEM) { m_vReinforceITEM = std::move(vITEM); }
    const Shared<JQ_ItemBase>& a_vPresentITEM() const { return m_vPresentITEM; }
    void a_vPresentITEM(Shared<JQ_ItemBase> vITEM) { m_vPresentITEM = std::move(vITEM); }
    const StageGroups& a_vStageGroups() const { return m_vStageGroups; }
    const std::array<bool, kClearHistoryCount>& a_vClearHistorys() const { return m_vClearHistorys; }

    // One clear-history slot each; the names follow the stages they were made for.
    bool a_vFirstClear1_5() const { return m_vClearHistorys[0]; }
    void a_vFirstClear1_5(bool bValue) { m_vClearHistorys[0] = bValue; }
    bool a_vFirstClear1_7() const { return m_vClearHistorys[1]; }
    void a_vFirstClear1_7(bool bValue) { m_vClearHistorys[1] = bValue; }
    bool a_vFirstClear1_12() const { return m_vClearHistorys[2]; }
    void a_vFirstClear1_12(bool bValue) { m_vClearHistorys[2] = bValue; }
    bool a_vFirstClear2_3() const { return m_vClearHistorys[3]; }
    void a_vFirstClear2_3(bool bValue) { m_vClearHistorys[3] = bValue; }
    bool a_vFirstClear5_12() const { return m_vClearHistorys[4]; }
    void a_vFirstClear5_12(bool bValue) { m_vClearHistorys[4] = bValue; }
    bool a_vFirstClear3_3() const { return m_vClearHistorys[5]; }
    void a_vFirstClear3_3(bool bValue) { m_vClearHistorys[5] = bValue; }
    bool a_vFirstClear3_5() const { return m_vClearHistorys[6]; }
    void a_vFirstClear3_5(bool bValue) { m_vClearHistorys[6] = bValue; }
    bool a_vFirstClear1_2() const { return m_vClearHistorys[7]; }
    void a_vFirstClear1_2(bool bValue) { m_vClearHistorys[7] = bValue; }
    bool a_vFirstClear2_12() const { return m_vClearHistorys[8]; }
    void a_vFirstClear2_12(bool bValue) { m_vClearHistorys[8] = bValue; }
    bool a_vIntroClear() const { return m_vClearHistorys[9]; }
    void a_vIntroClear(bool bValue) { m_vClearHistorys[9] = bValue; }

    // The stage id of each clear-history slot.
    static constexpr std::array<int, kClearHistoryCount> kClearHistorySTAGEs{
        10500, 10700, 11200, 20300, 41200, 31200, 30500, 10200, 21200, 10100};

protected:
    void OnCreate() override;

private:
    void InitStageGroups();
    void InitClearHistorys();

    static inline JQ_SingletonOBJ<JQ_TutorialMGR> m_vInstance;

    Ref<engine::Object> m_vDenyBackButtonMSG;
    Ref<JQ_TutorialCtrl> m_vTutorialCTRL;
    Ref<JQ_ItemCtrl> m_vReinforceITEM;
    Shared<JQ_ItemBase> m_vPresentITEM;
    StageGroups m_vStageGroups;
    std::array<bool, kClearHistoryCount> m_vClearHistorys{};
};
