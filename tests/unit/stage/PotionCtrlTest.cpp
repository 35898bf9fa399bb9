/*
 * Checks what one press of the potion button costs and heals, and when the next press is allowed.
 * Start opens a stage, gives it a character with a chosen HP and fills the account before it sets
 * up the button; the tests then call DoUsingPotion and read the account, the button's timers and
 * the amounts the character recorded. On a local stage a press takes the potions and heals at
 * once. On a networked one it only sends a request, and the potions are taken when
 * UsingPotionResponse is called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hud/JQ_PotionCtrl.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// A character whose maximum HP the test sets.
class JQ_PotionTestChar : public JQ_PlayTestChar {
    ENGINE_CLASS(JQ_PotionTestChar, JQ_PlayTestChar)
public:
    // The maximum goes in first, so that a_iHP already works against the new limit.
    void SetHPs(int iHP, int iMaxHP)
    {
        m_iMaxHP = iMaxHP;
        a_iHP(iHP);
    }
    // Keeps only the amount, which for a potion is the HP to restore although the parameter is
    // called damage. Nothing leaves for a room, so a request stays unanswered until the test
    // answers it.
    void SendCS_DEFEND_REQ(std::uint8_t btAction, std::uint8_t btAttackType, std::int64_t lAttackHost,
                           int iDamage, bool bDie, std::optional<std::vector<int>> DamageType,
                           std::optional<std::vector<int>> DamageValue, bool bSendNOW) override
    {
        m_vSent.push_back(iDamage);
    }
    // Records the amount without healing, so the HP stays where the test put it.
    void RecoveryHP(int iRecoveryAmount) override { m_vRecovered.push_back(iRecoveryAmount); }

    std::vector<int> m_vSent;
    std::vector<int> m_vRecovered;
};

ENGINE_DESCRIBE(JQ_PotionTestChar)

namespace {

using namespace solvane::testing;

// Recovery per potion 1000 and a basic cool time of 2 s, from the formula defaults.
// Stage 1: five uses a charge, 10 s recharge. Stage 2: no limit, no recharge. Stage 3:
// no potions. Stage 4: networked, no limit.
class PotionCtrlTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        LoadStages({PlayStageRow(1, JQ_StageType::mission, {{"btPotion", "5"}, {"fPotionTime", "10"}}),
                    PlayStageRow(2, JQ_StageType::mission, {{"btPotion", "255"}}),
                    PlayStageRow(3, JQ_StageType::mission, {{"btPotion", "0"}}),
                    PlayStageRow(4, JQ_StageType::subjugate, {{"btPotion", "255"}, {"btUseNET", "1"}})});
        // The expected amounts are computed from the formula's own value, so they follow it if the
        // default changes.
        m_fPerPotion = JQ_FormulaData::GetRecoveryAmountPerPotion();
    }

    // The scene of the stage with its main character at iHP of kMaxHP and the button.
    Ref<JQ_PotionCtrl> Start(int iStageID, int iHP, int iHeld)
    {
        Open(iStageID);
        m_vChar = engine::Object::Create("Main")->AddComponent<JQ_PotionTestChar>();
        m_vChar->SetHPs(iHP, kMaxHP);
        m_vPlay->SetMainChar(m_vChar);
        // The account must be filled before ResetCTRL, because the first charge depends on it: on
        // stage 1 with 2 potions held the button starts with 2 uses and not with the row's 5.
        m_vAccount->a_iHPPotion(iHeld);
        m_vAccount->a_iUsePotionCount(0);
        auto vPotion = engine::Object::Create("Potion")->AddComponent<JQ_PotionCtrl>();
        vPotion->ResetCTRL(m_vPlay->a_vStageDB()->a_vStageData(), m_vChar);
        return vPotion;
    }

    // Potions needed to fill the missing HP, rounded up. At 1000 HP a potion, 97500 of 100000
    // lacks 2500, which is 2.5 potions and so 3. Full HP needs 0.
    int Needed(int iHP) const { return static_cast<int>(std::ceil((kMaxHP - iHP) / m_fPerPotion)); }

    static constexpr int kMaxHP = 100000;

    float m_fPerPotion = 0.0f;
    Ref<JQ_PotionTestChar> m_vChar;
};

TEST_F(PotionCtrlTest, AUseTakesWhatFillsTheMissingHPAtMostWhatIsHeld)
{
    // Two and a half potions are missing, so 3 are needed but only 2 are held. The press takes
    // both and heals 2000, not the full 2500.
    const int iHP = kMaxHP - static_cast<int>(m_fPerPotion * 2.5f);
    auto vPotion = Start(1, iHP, 2);
    ASSERT_EQ(Needed(iHP), 3);
    EXPECT_EQ(vPotion->a_btCanUsePotion(), 2) << "the uses start at the potions held";

    vPotion->DoUsingPotion();
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 0);
    EXPECT_EQ(m_vAccount->a_iUsePotionCount(), 2);
    ASSERT_EQ(m_vChar->m_vRecovered.size(), 1u);
    EXPECT_EQ(m_vChar->m_vRecovered[0], static_cast<int>(2 * m_fPerPotion));
    EXPECT_FALSE(vPotion->a_bUsingFlag());
    // One press spends a single use however many potions it takes, so 1 of the 2 uses remains and
    // the short cool time runs instead of the recharge.
    EXPECT_FLOAT_EQ(vPotion->a_fCoolTime(), JQ_FormulaData::GetPotionBasicCoolTime()) << "a use is left";
}

TEST_F(PotionCtrlTest, TheLastUseOfAChargeStartsTheRechargeThatRestoresTheRowsUses)
{
    // One potion held means a charge of one use, so the first press already empties it. The low HP
    // makes sure that a potion is wanted.
    auto vPotion = Start(1, 5000, 1);
    vPotion->DoUsingPotion();
    EXPECT_EQ(vPotion->a_btCanUsePotion(), 0);
    EXPECT_FLOAT_EQ(vPotion->a_fChargeTime(), 10.0f);
    EXPECT_FLOAT_EQ(vPotion->a_fCoolTime(), 0.0f);

    // With 9 potions in hand and HP still missing, the recharge is the only reason left to refuse
    // the press.
    m_vAccount->a_iHPPotion(9);
    vPotion->DoUsingPotion();
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 9) << "refused during the recharge";

    // The limit of 20 leaves room for the 10 s recharge. The exact comparison relies on the timer
    // stopping at 0 and not passing below it.
    FramesUntil([&] { return vPotion->a_fChargeTime() == 0.0f; }, 20.0);
    EXPECT_EQ(vPotion->a_btCanUsePotion(), 5) << "the row's value, whatever is held";
}

TEST_F(PotionCtrlTest, NothingHappensAtFullHPOrWhereTheStageAllowsNoPotion)
{
    auto vFull = Start(2, kMaxHP, 3);
    vFull->DoUsingPotion();
    EXPECT_FALSE(vFull->a_bUsingFlag());
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 3);
    EXPECT_EQ(vFull->a_btCanUsePotion(), JQ_PotionCtrl::kNoLimit);

    // The character is hurt and holds potions, so only the row's 0 can be what hides the button.
    auto vNone = Start(3, 100, 3);
    EXPECT_FALSE(vNone->GetObject()->IsActiveSelf()) << "the button is hidden";
}

TEST_F(PotionCtrlTest, ANetworkedUseIsAskedOnceUntilItsAnswer)
{
    const int iHP = kMaxHP - static_cast<int>(m_fPerPotion * 1.5f);
    auto vPotion = Start(4, iHP, 9);
    ASSERT_TRUE(m_vPlay->a_bUseNET());
    ASSERT_EQ(Needed(iHP), 2);
    vPotion->DoUsingPotion();
    // The using flag from the first press blocks this one. Without it the same 1500 missing HP
    // would be asked for twice.
    vPotion->DoUsingPotion();
    ASSERT_EQ(m_vChar->m_vSent.size(), 1u) << "a second press while the room has not answered heals nothing";
    EXPECT_EQ(m_vChar->m_vSent[0], 2 * static_cast<int>(m_fPerPotion));
    EXPECT_TRUE(vPotion->a_bUsingFlag());
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 9) << "nothing is taken before the answer";

    // The answer returns the healed 2000 and takes the 2 potions, 9 to 7. No frame may run between
    // the press and this call, since no room is ready here and a frame would drop the pending use.
    EXPECT_EQ(vPotion->UsingPotionResponse(), static_cast<int>(2 * m_fPerPotion));
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 7);
}

TEST_F(PotionCtrlTest, APendingUseIsDroppedWhileTheRoomIsNotReady)
{
    auto vPotion = Start(4, 5000, 9);
    vPotion->DoUsingPotion();
    ASSERT_TRUE(vPotion->a_bUsingFlag());
    // No game room here: its answer can never come, so the next frame lets the use go.
    Frames(1);
    EXPECT_FALSE(vPotion->a_bUsingFlag());
    // Dropping the use needs no refund, because a networked press takes nothing up front.
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 9);
}

} // namespace
