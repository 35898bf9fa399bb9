#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_ArenaRankITEMINFO.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

// The account of the arena tests: every arena call is noted and answers nothing, so a
// test plays the replies itself through the screen's methods.
class JQ_ArenaTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_ArenaTestAccount, JQ_AccountCtrl)
public:
    struct Call {
        std::string strName;
        std::vector<std::int64_t> vArgs;
    };

    engine::Routine DoAPI_1VS1ARENA_CHECK_FEE(std::int64_t lCharNo, std::uint8_t btPayType,
                                              std::uint8_t btTutorial, Shared<Callback> onFinish) override;
    engine::Routine DoAPI_1VS1ARENA_BOT(std::int64_t lAccNo, std::int64_t lCharNo,
                                        Shared<Callback> onFinish) override;
    engine::Routine DoAPI_1VS1ARENA_START_PAYMENT(std::int64_t lCharNo, std::uint8_t btPayType,
                                                  int iArenaSerialNo, std::uint8_t btTutorial) override;
    engine::Routine DoAPI_1VS1ARENA_CANCEL(Shared<Callback> onFinish) override;
    engine::Routine DoAPI_1VS1ARENA_WAITING(std::int64_t lCharNo, Shared<Callback> onFinish) override;
    // The base-data call ends only once the test lets it, so the sequence can be seen.
    engine::Routine DoAPI_ARENA_LOAD_CHARBASE(std::string strGameDB, std::int64_t lCharNo,
                                              Shared<Callback> onFinish) override;
    engine::Routine DoAPI_ARENA_LOAD_CHARPOWERINFO(std::string strGameDB, std::int64_t lCharNo,
                                                   Shared<Callback> onFinish) override;

    // The names of the calls made, in order.
    std::vector<std::string> Names() const;

    std::vector<Call> m_vCalls;
    // Runs as the details call goes out, as an answer that comes at once would.
    std::function<void()> m_onPowerInfo;
    int m_iReleasedBaseCalls = 0;
};

// The screen of the tests: message boxes are noted and stand as empty objects.
class JQ_ArenaTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_ArenaTestScreen, JQ_UIBase)
public:
    struct Box {
        std::string strMSG;
        std::vector<std::string> vKEYs;
        std::vector<CallbackList> vDelegates;
        bool bTimer;
        UIObject vObject;
    };

    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override;

    std::vector<Box> m_vBoxes;
};

// A stage controller that notes the loads instead of leaving the scene.
class JQ_ArenaTestStage : public JQ_StageCtrl {
    ENGINE_CLASS(JQ_ArenaTestStage, JQ_StageCtrl)
public:
    void LoadScene() override { m_vLoads.push_back(a_iStageID()); }

    std::vector<int> m_vLoads;
};

// Stands for the hub's end of the window: it hides the window and counts.
class JQ_ArenaCloseProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaCloseProbe, JQ_SimpleComp)
public:
    void ArenaPrepareEnd();

    Ref<engine::Object> m_vWindow;
    int m_iCloses = 0;
};

namespace solvane::testing {

// A world with the charts the arena screen reads, the noting account and screen, the
// account's character (serial 11) and the arena window made from a test template.
class ArenaTest : public ChartTest {
protected:
    static constexpr int kArenaStage = 110101;
    static constexpr int kRequiredStage = 10100;
    static constexpr std::int64_t kAccountNo = 5;

    void SetUp() override;
    void TearDown() override;

    // The charts: levels, the arena stage (and the stage it requires when asked), its
    // bot rows, the arena key row and the weekly rewards given.
    void LoadCharts(const std::vector<ChartRow>& vRewards, const std::vector<ChartRow>& vBots = {},
                    bool bRequired = false);
    // Ten reward rows of a league (grades 1 to 10), gold for odd grades, odin for even.
    static std::vector<ChartRow> LeagueRewards(int iLeague, int iFirstID);
    // The arena shop tab: rows (goods, price type, count, icon).
    struct ShopRow {
        int iGoods;
        int iPriceType;
        int iCount;
        std::string strIcon;
    };
    void LoadArenaShop(const std::vector<ShopRow>& vRows);
    // Opens the window for the character as the hub does.
    void Open();
    // The accepted fee check, as its reply handler runs it.
    void AcceptFee(std::int64_t lTargetNo, int iSerialNo);

    std::string Text(const std::string& strPath) const;
    bool Shown(const std::string& strPath) const;
    static Shared<JQ_ArenaRankITEMINFO> Info(int iRank, std::int64_t lAccNo, std::int64_t lCharNo,
                                             const std::string& strNick);

    Ref<JQ_ArenaTestAccount> m_vAccount;
    Ref<JQ_ArenaTestScreen> m_vScreen;
    Shared<JQ_CharacterDB> m_vCharDB;
    Ref<engine::Object> m_vRoot;
    Ref<JQ_ArenaPrepareCtrl> m_vArena;
    Ref<JQ_ArenaTestStage> m_vStage;
    Ref<JQ_ArenaCloseProbe> m_vCloseProbe;
    Ref<JQ_CharacterCtrl> m_vMain;
};

} // namespace solvane::testing
