#pragma once

// A guild screen world for the frames and rows of the no-guild view and the member
// view's ranking and settings: a screen that notes its boxes, an account that notes the
// guild calls instead of sending them, the guild tables a test needs, and a character
// that may have cleared the join and creation stage.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/guild/JQ_GuildType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

// A guild call the screens started, with its values in order.
struct JQ_GuildListTestCall {
    std::string strName;
    std::vector<std::int64_t> vValues;
    std::string strText;
    Shared<engine::Callback> vCallback;
};

class JQ_GuildListTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_GuildListTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_GUILD_RECOMMEND(Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_GUILD_SEARCH(std::string strGuildName,
                                       Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_GUILD_LOAD_INVITE(Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, int iGuildNo,
                                            Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_CREATE_GUILD(int iGold, std::string strGuildName, JQ_GuildType eGuildType,
                                       int iSymbol, int iCountry, std::uint8_t btRecruitType,
                                       std::uint8_t btRecruitLevel) override;
    engine::Routine DoAPI_GUILD_LOAD_ASK(int iGuildNo, Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_GUILD_LOAD_RANK(int iPage, Shared<engine::Callback> vResultDelegate) override;
    engine::Routine DoAPI_GUILD_SAVE_MEMBER(std::uint8_t btAction, int iGuildNo, std::int64_t lAccNo,
                                            std::uint8_t btGrade, int iSkillID,
                                            Shared<engine::Callback> vResultDelegate) override;

    // The calls of one name, in order.
    std::vector<JQ_GuildListTestCall> Calls(const std::string& strName) const;

    std::vector<JQ_GuildListTestCall> m_vCalls;
};

class JQ_GuildListTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_GuildListTestScreen, JQ_UIBase)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override;

    std::vector<std::string> m_vMessages;
};

namespace solvane::testing {

class GuildListScreenTest : public UiTest {
protected:
    static constexpr int kJoinStage = 10500;
    static constexpr int kCreateStage = 11200;

    void SetUp() override;
    void TearDown() override;

    // Screen templates of the test, beside the rows every guild list uses.
    virtual Templates ScreenTemplates() const { return {}; }

    // Three recruit regions, two levels (1 and 10) and the three recruit types; the
    // basic values of the sample charts that these screens read.
    static void LoadGuildTables();
    // The stage rows of joining and founding; with bCleared the character of slot 0
    // has cleared both.
    void AddRequiredStages(bool bCleared);

    Ref<engine::Object> Spawn(const std::string& strPath) { return UiTest::Spawn(strPath); }
    static std::string Text(const Ref<engine::Object>& vRoot, const std::string& strChild);
    static bool Shown(const Ref<engine::Object>& vRoot, const std::string& strChild);

    Ref<JQ_GuildListTestAccount> m_vAccount;
    Ref<JQ_GuildListTestScreen> m_vScreen;
};

} // namespace solvane::testing
