#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ChartFILE.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_ItemOptionData;

enum class JQ_ItemKind : std::uint8_t;

// The process-wide chart manager of the global tables (types 0 to 56), loaded from
// eleven files after sign-in and kept for the whole run. Its object also carries the
// account controller.
class JQ_GlobalChartMGR : public JQ_ChartMGR {
    ENGINE_CLASS(JQ_GlobalChartMGR, JQ_ChartMGR)
public:
    JQ_GlobalChartMGR();

    static Ref<JQ_GlobalChartMGR> a_inst();
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    // The account controller of the running game; none before the manager is made.
    static Ref<JQ_AccountCtrl> CurrentAccount();
    // The record of the character being played; none before the account is loaded.
    static Shared<JQ_CharacterDB> CurrentCharacter();

    bool InitChartRange() override;
    // Starts the global load on this manager and returns at once.
    virtual void Initialize(Shared<Callback> onFinish);
    // Loads the eleven files side by side, arranges the registries, then runs the
    // callback when one is given. A file that fails leaves its tables empty.
    virtual engine::Routine Load(Shared<Callback> OnFinish);
    using JQ_ChartMGR::Load;

    // The arranging steps after a load, each over its tables in their order; a step
    // whose tables are missing does nothing.
    virtual void ArrangeClassData();
    virtual void ArrangeItemGroup();
    virtual void ArrangeStageItem();
    virtual void ArrangeStageBot();
    virtual void ArrangeStageBattleField();
    virtual void ArrangeSkillLevel();
    virtual void ArrangeMissionData();
    virtual void ArrangeItemOption();
    virtual void ArrangeBookData();
    virtual void ArrangeItemData();
    virtual void ArrangeReinforceInfoData();
    virtual void ArrangeMessageData();
    virtual void ArrangeShowoffData();
    virtual void ArrangeWeeklyRewardData();
    virtual void ArrangeTutorialData();
    virtual void ArrangeGuildData();
    void ArrangeRaidHelperData();

    // Preloads the class models and the item icon template.
    virtual engine::Routine WarmingUP(float fMIN, float fRANGE);

    // The option row of that id; none when the table lacks it.
    Shared<JQ_ItemOptionData> GetOption(int iID);
    // Distinct option groups for a new item, in draw order; none when there are none.
    static std::optional<std::vector<int>> PickGroup(JQ_ClassType eClass, JQ_ItemKind eKind);
    // A random row of one option group; none when the group has none.
    static Shared<JQ_ItemOptionData> PickOption(JQ_ClassType eClass, JQ_ItemKind eKind, int iGroupID);

    // Gives a new character record its start gear: one of the class's start groups,
    // each item in the start grade of its position, worn in the first gear set.
    void EquipStartPartsItem(Shared<JQ_CharacterDB> vCHAR);
    // Dresses a preview record without an ancient force in the book items of one set
    // group (no accessories).
    void EquipItemForAncientforce(Shared<JQ_CharacterDB> vCHAR, int iAncientForceGroupID);
    // Gives the record every skill of its class and equips the learned ones.
    void AddAllSkill(Shared<JQ_CharacterDB> vCHAR);

    const std::vector<JQ_ChartFILE>& a_vFILEs() const { return m_vFILEs; }

protected:
    void OnCreate() override;

private:
    static inline JQ_SingletonOBJ<JQ_GlobalChartMGR> m_vInstance;

    std::vector<JQ_ChartFILE> m_vFILEs;
    Ref<JQ_AccountCtrl> m_vAccountCtrl;

    // ---- Push-token registration (api/core/JQ_GlobalChartMGR_Push.cpp) ----
public:
    // Subscribes OnTokenReceived to the push service's token once the service's
    // dependencies are ready; nothing more when they cannot be repaired.
    void InitFCM();
    // Registers the token with the game server; every token delivered, a renewed one
    // too, is registered again.
    void OnTokenReceived(std::string strToken);

private:
    // The subscription made by the last InitFCM; 0 for none.
    int m_iTokenSubscription = 0;
    // ---- end of push-token registration ----
};
