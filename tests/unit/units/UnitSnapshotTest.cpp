// Who drives a unit, what a snapshot announces, and what a received one changes.
#include <gtest/gtest.h>

#include "game/foundation/JQ_Util.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_FIXLOCATION.h"
#include "game/net/packets/CC_UNIT_DATA.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Feeds received messages to units and checks which fields they take, then checks the messages a
// unit builds about itself. The host id in a message decides whether it is obeyed: it is compared
// with this client's serial number or with the host the unit already follows. CanREV tells whether
// a unit is currently driven by received messages, and for a monster that state lapses as frames
// run.
class UnitSnapshotTest : public UnitBaseTest {
protected:
    void SetUp() override
    {
        UnitBaseTest::SetUp();
        // This client's own id. Snapshots from host 42 therefore count as its own, while 5 and 7
        // stand for other clients.
        SetSerialNO(42);
    }

    // Fills in only the host and the position; a test adds the fields it is about and leaves the
    // rest at the message's defaults.
    static Shared<CC_UNIT_DATA> Snapshot(std::int64_t lHostID, glm::vec3 vPOS = glm::vec3(0.0f))
    {
        auto vMSG = Shared<CC_UNIT_DATA>::Make();
        vMSG->m_lHostID = lHostID;
        vMSG->m_fPosX = vPOS.x;
        vMSG->m_fPosY = vPOS.y;
        vMSG->m_fPosZ = vPOS.z;
        return vMSG;
    }
};

TEST_F(UnitSnapshotTest, AMonsterFollowsItsLastAnnouncerForFiveSecondsAndACharacterAlways)
{
    auto vMonster = Unit("M", Record(100));
    auto vChar = Unit("C", Record(100), JQ_UnitType::Char, 7);
    // The character's id 7 is not this client's 42, so it follows received messages before any has
    // come. The monster has no announcer yet and does not.
    vChar->ResetHostID();
    EXPECT_FALSE(vMonster->CanREV());
    EXPECT_TRUE(vChar->CanREV()) << "another player's character";

    vMonster->OnCC_UNIT_DATA(Snapshot(5, {1.0f, 2.0f, 3.0f}), false);
    EXPECT_TRUE(vMonster->CanREV());
    EXPECT_EQ(vMonster->GetObject()->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    Frames(1, 3.0f);
    EXPECT_TRUE(vMonster->CanREV());
    // 3.0 + 2.5 makes 5.5 seconds since the snapshot, past the limit of 5, while 3.0 alone was
    // still within it.
    Frames(1, 2.5f);
    EXPECT_FALSE(vMonster->CanREV()) << "taken over 5 seconds after the last snapshot";
    EXPECT_FLOAT_EQ(vMonster->a_fHostTIME(), 0.0f);
    EXPECT_TRUE(vChar->CanREV());

    // A snapshot this client sent itself leaves the unit where it is.
    vMonster->OnCC_UNIT_DATA(Snapshot(42, {9.0f, 9.0f, 9.0f}), false);
    EXPECT_FALSE(vMonster->CanREV());
    EXPECT_EQ(vMonster->GetObject()->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // A null message is accepted and ignored.
    vMonster->OnCC_UNIT_DATA(nullptr, false);
}

TEST_F(UnitSnapshotTest, ExperienceFollowsOnlyUpwardsAndHPOnlyWithAnEntryLevelUp)
{
    auto vDB = Record(100);
    vDB->m_lEXP = 500;
    auto vChar = Unit("C", vDB, JQ_UnitType::Char, 7);
    vChar->ResetHostID();

    auto vLower = Snapshot(7);
    vLower->m_lEXP = 300;
    vLower->m_iHP = 1;
    vChar->OnCC_UNIT_DATA(vLower, false);
    EXPECT_EQ(vDB->m_lEXP, 500);
    EXPECT_EQ(vChar->a_iHP(), 100) << "HP travels in acknowledgements";

    // 800 is above the record's 500 and is taken, but it stays below the 1000 of level 2, so no
    // level-up happens and the HP of 1 is ignored again.
    auto vHigher = Snapshot(7);
    vHigher->m_lEXP = 800;
    vHigher->m_iHP = 1;
    vChar->OnCC_UNIT_DATA(vHigher, false);
    EXPECT_EQ(vDB->m_lEXP, 800);
    EXPECT_EQ(vChar->a_iHP(), 100);

    // 1200 crosses into level 2. A level-up refills HP to 100, so reading 60 afterwards shows that
    // the message's HP is applied after the refill. The true passed below marks the entry message.
    auto vEntry = Snapshot(7);
    vEntry->m_lEXP = 1200;
    vEntry->m_iHP = 60;
    vChar->OnCC_UNIT_DATA(vEntry, true);
    EXPECT_EQ(vDB->m_iLevel, 2);
    EXPECT_EQ(vChar->a_iHP(), 60) << "the entry message's HP after its level-up";
}

TEST_F(UnitSnapshotTest, ASnapshotSwitchesTheAIAndHandsOnItsSeed)
{
    auto vRecord = Shared<JQ_ProbeMonsterRecord>::Make();
    auto vMonster = Unit("M", vRecord);
    auto vMSG = Snapshot(5);
    vMSG->m_iAI = 3;
    vMSG->m_iSEED = 1234;
    // Skill 0 means that none is announced, which makes OnNetSKILL return false.
    vMSG->m_iSKILL = 0;
    vMSG->m_fRevivalRemain = 4.5f;
    vMonster->OnCC_UNIT_DATA(vMSG, false);
    EXPECT_EQ(vRecord->m_iAISet, 3);
    EXPECT_EQ(vMonster->a_iNextAI(), 3);
    EXPECT_EQ(vMonster->a_iNetSEED(), 1234);
    EXPECT_EQ(vMonster->a_iNextSEED(), 1234);
    EXPECT_FLOAT_EQ(vMonster->a_fRemainRevivalTime(), 4.5f);
    EXPECT_FALSE(vMonster->OnNetSKILL(vMSG)) << "no skill announced";

    // Offline the seed waits; online it re-seeds the generator and chains on.
    vMonster->ApplyNetSEED();
    EXPECT_EQ(vMonster->a_iNetSEED(), 1234);
    m_vScreen->m_bNet = true;
    // Works out the expected draws first: the first number after seeding with 1234 becomes the
    // next seed, and the second is what the generator must give afterwards.
    JQ_Util::RandomSeed(1234);
    const int iChained = JQ_Util::Random();
    const int iAfter = JQ_Util::Random();
    // Moves the generator off that sequence, so the checks pass only if ApplyNetSEED seeds it with
    // 1234 itself and draws exactly once.
    JQ_Util::RandomSeed(1);
    vMonster->ApplyNetSEED();
    EXPECT_EQ(vMonster->a_iNetSEED(), iChained);
    EXPECT_EQ(vMonster->a_iNextSEED(), iChained);
    EXPECT_EQ(JQ_Util::Random(), iAfter);
}

TEST_F(UnitSnapshotTest, AnAnnouncementCarriesTheNextValuesAndThisClientsId)
{
    auto vDB = Record(100);
    vDB->m_lEXP = 321;
    auto vUnit = Unit("M", vDB);
    vUnit->GetObject()->SetPosition({1.0f, 0.0f, -2.0f});
    // The values from here on differ from one another, so a field filled from the wrong source
    // would show.
    vUnit->a_iHP(77);
    vUnit->a_iNextAI(4);
    vUnit->a_iNextSKILL(9);
    vUnit->a_iNextSEED(11);
    vUnit->a_fNextOverforceRate(1.5f);
    vUnit->ResetNextTarget(JQ_UnitType::Char, 42);
    auto vData = vUnit->GetCC_UNIT_DATA();
    EXPECT_FLOAT_EQ(vData->m_fPosX, 1.0f);
    EXPECT_FLOAT_EQ(vData->m_fPosZ, -2.0f);
    EXPECT_EQ(vData->m_lEXP, 321);
    EXPECT_EQ(vData->m_iHP, 77);
    EXPECT_EQ(vData->m_iAI, 4);
    EXPECT_EQ(vData->m_iSKILL, 9);
    EXPECT_EQ(vData->m_iSEED, 11);
    EXPECT_EQ(vData->m_btTargetTYPE, static_cast<int>(JQ_UnitType::Char));
    EXPECT_EQ(vData->m_lTargetID, 42);
    EXPECT_FLOAT_EQ(vData->m_fOverforceRate, 1.5f);
    // This is the serial number from SetUp; the target id above merely has the same value.
    EXPECT_EQ(vData->m_lHostID, 42);
}

TEST_F(UnitSnapshotTest, AFixedLocationIsTakenOnlyFromTheUnitsHost)
{
    auto vUnit = Unit("M", Record(100));
    vUnit->ResetHostID(5);
    auto vMSG = vUnit->GetCC_FIXLOCATION();
    EXPECT_EQ(vMSG->m_lUnitID, 5) << "the host id goes in the unit id field";
    vMSG->m_fBasePosX = 8.0f;
    // Host 6 is not the unit's host 5, so the new x of 8 is dropped and the base position stays at
    // 0. The same message passes once the id is 5 again.
    vMSG->m_lUnitID = 6;
    vUnit->OnCC_FIXLOCATION(vMSG);
    EXPECT_FLOAT_EQ(vUnit->a_vBasePOS().x, 0.0f);
    vMSG->m_lUnitID = 5;
    vUnit->OnCC_FIXLOCATION(vMSG);
    EXPECT_FLOAT_EQ(vUnit->a_vBasePOS().x, 8.0f);
    EXPECT_EQ(vUnit->GetCC_ARENAGIVEUP()->m_lUnitID, 5);
}

} // namespace
