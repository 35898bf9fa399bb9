#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

// The account of the play-mode tests: stage starts are noted and answered at once, and
// the territory answer is the list the test gives.
class JQ_ModeTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_ModeTestAccount, JQ_AccountCtrl)
public:
    struct PveStart {
        int iStageID;
        JQ_ShopGoodsType eGoods;
        int iRate;
        bool bTutorial;
    };

    engine::Routine DoAPI_PVE_STAGE_START(int iStageID, JQ_ShopGoodsType eType, int iRate, bool bTutorial,
                                          Shared<Callback> onFinish) override;
    engine::Routine DoAPI_STAGE_START(int iStageID, bool bGoldBoost, bool bEXPBoost, bool bItemBoost,
                                      int iSuppBoost, int iHPCost, int iAPCost, int iDPCost, bool bTutorial,
                                      Shared<Callback> onFinish) override;
    engine::Routine DoAPI_GUILD_LOAD_TERRITORYINFO(Shared<Callback> vResultDelegate,
                                                   std::uint8_t btType) override;
    // Sweeps: the report is noted and its callback runs, taken or not as the test says.
    engine::Routine DoAPI_STAGE_RESULT(bool bSubjugateType, bool bSuccess, int iStageID, int iRepeatCount,
                                       int iSecond, std::int64_t lGold, std::int64_t lEXP, bool bTutorial,
                                       Shared<Callback> onFinish) override;
    engine::Routine DoAPI_ITEM_SELL(int iMatCount, std::vector<std::int64_t> vMatSerialNo) override;
    // Character select and create: noted; the callback runs only while m_bAnswerCharacterCalls.
    engine::Routine DoAPI_CHARACTER_SELECT(std::uint8_t btSlotID, Shared<Callback> onFinish) override;
    engine::Routine DoAPI_CREATE_CHAR(std::uint8_t btSlotID, JQ_InfluenceType eInfluenceType,
                                      JQ_ElementType eElement, Shared<Callback> onFinish) override;
    bool a_bStageReportAccepted() const override { return m_bReportAccepted; }

    std::vector<PveStart> m_vPveStarts;
    std::vector<int> m_vStageStarts;
    std::vector<int> m_vSuppBoosts;
    // What each stage start took: the boosts and the consumables' gold.
    struct StartCosts {
        bool bGoldBoost;
        bool bEXPBoost;
        bool bItemBoost;
        int iHPCost;
        int iAPCost;
        int iDPCost;
    };
    std::vector<StartCosts> m_vStartCosts;
    struct StageResult {
        int iStageID;
        int iRepeatCount;
        std::int64_t lGold;
        std::int64_t lEXP;
    };
    std::vector<StageResult> m_vStageResults;
    bool m_bReportAccepted = true;
    std::vector<std::pair<int, std::vector<std::int64_t>>> m_vSales;
    std::vector<int> m_vCharacterCalls;
    bool m_bAnswerCharacterCalls = true;
    int m_iTerritoryCalls = 0;
    // Territories that the answer names enabled; none keeps the callback back.
    bool m_bTerritoryEnabled = true;
};

// The screen of the tests: message boxes are noted (kind, text, button keys, callbacks)
// and stand as empty objects.
class JQ_ModeTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_ModeTestScreen, JQ_UIBase)
public:
    struct Box {
        JQ_MBType eType;
        std::string strMSG;
        std::vector<std::string> vKEYs;
        std::vector<CallbackList> vDelegates;
        UIObject vObject;
    };

    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override;

    std::vector<Box> m_vBoxes;
};

namespace solvane::testing {

// A world with the global charts, the noting account and screen, one character of
// class 1 in slot 0 (selected), and templates written by the test. Localized texts
// are their keys unless a test loads a table.
class PlayModeTest : public ChartTest {
protected:
    void SetUp() override;

    // The built-in templates of the test, written before anything is looked up.
    virtual TemplateList Templates() const { return {}; }
    // Writes the stage chart (and a class and core-level chart) and loads the charts.
    void LoadStages(const std::vector<ChartRow>& vStages, const std::vector<ChartRow>& vFormulas = {});
    // The server clock as a login reply sets it.
    void SetServerNow(engine::DateTime dtNow);
    // Shop rows as the shop load hands them over: (tab, goods, difficulty, rank, price,
    // count min, count max, icon) each.
    struct ShopRow {
        int iTab;
        int iGoods;
        int iDifficult;
        int iRank = 0;
        int iPrice = 0;
        int iCountMin = 1;
        int iCountMax = 1;
        std::string strIcon = "icon";
    };
    void LoadShop(const std::vector<ShopRow>& vRows, const std::vector<std::vector<int>>& vCosts = {});
    // The character's record of a stage with one clear of that result (or a failure).
    void SetResult(int iStageID, JQ_StageResult eResult);
    // A live copy of a template; a failure when it cannot be made.
    Ref<engine::Object> Make(const std::string& strPath);
    // The text of the label on the object at that path below vRoot; "?" without one.
    static std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath);
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strPath);
    static engine::DateTime Date(int iYear, int iMonth, int iDay);

    Ref<JQ_ModeTestAccount> m_vAccount;
    Ref<JQ_ModeTestScreen> m_vScreen;
    Shared<JQ_CharacterDB> m_vCharDB;
};

} // namespace solvane::testing
