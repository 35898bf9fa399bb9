// The account record: resources and their typed views, charges, slots and the clock.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ElementType.h"
#include "tests/support/WorldTest.h"

namespace {

// Each test gets a fresh account component on its own object, so amounts, charge times and the
// selected slot don't carry over from one test to the next.
class AccountRecordTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, since the next line already creates an object.
        WorldTest::SetUp();
        m_vAccount = engine::Object::Create("account")->AddComponent<JQ_AccountCtrl>();
    }

    engine::Ref<JQ_AccountCtrl> m_vAccount;
};

TEST_F(AccountRecordTest, ANewAccountHoldsNothingAndSelectsNoSlot)
{
    EXPECT_EQ(m_vAccount->a_strAccountID(), engine::DeviceId::Instance().Get());
    EXPECT_EQ(m_vAccount->a_eAccountType(), JQ_AccountType::device);
    EXPECT_EQ(m_vAccount->a_eMissionDirect(), JQ_MissionCategoryType::count);
    // Index 3 stands for no selection: GetCharacterDB finds nothing there, and ResetSlotIndex(3)
    // returns false and leaves the index as it was, while 2 is accepted.
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 3);
    EXPECT_EQ(m_vAccount->a_lGold(), 0);
    EXPECT_EQ(m_vAccount->a_iHPPotion(), 0);
    EXPECT_EQ(m_vAccount->GetMineral(JQ_MineralType::thorium), 0);
    // MaxValue is what a type without a recorded charge reports, so it must not be read as a real
    // charge time.
    EXPECT_EQ(m_vAccount->GetResourceChargeTime(JQ_ResourceType::daily_key), engine::DateTime::MaxValue());

    EXPECT_FALSE(m_vAccount->GetCharacterDB()) << "no slot is selected";
    EXPECT_FALSE(m_vAccount->GetCharacterDB(3));
    EXPECT_FALSE(m_vAccount->ResetSlotIndex(3));
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 3);
    EXPECT_TRUE(m_vAccount->ResetSlotIndex(2));
    EXPECT_EQ(m_vAccount->a_btSlotIndex(), 2);
    EXPECT_FALSE(m_vAccount->GetCharDB(0)) << "looking does not make a record";
}

TEST_F(AccountRecordTest, TypedViewsReadTheirBlockOfResources)
{
    // Storing ten times the type number makes each expected value name its source: 1010 can only
    // have come from resource 101.
    for (int iType = 101; iType <= 110; ++iType) {
        m_vAccount->SetResources(JQ_ResourceType{iType}, iType * 10);
    }
    for (int iType : {201, 202, 203, 204, 303, 304, 305, 306, 307, 308, 309, 701, 707}) {
        m_vAccount->SetResources(JQ_ResourceType{iType}, iType * 10);
    }
    EXPECT_EQ(m_vAccount->GetMineral(JQ_MineralType::firehalcon), 1010);
    EXPECT_EQ(m_vAccount->GetMineral(JQ_MineralType::costumestone), 1100);
    // Enum values that name no resource, here count, None and none, read as 0.
    EXPECT_EQ(m_vAccount->GetMineral(JQ_MineralType::count), 0);
    // Elemental halcons share the 101 to 110 block with the minerals; Dark reads resource 105,
    // hence 1050.
    EXPECT_EQ(m_vAccount->GetElementalHalcon(JQ_ElementType::Dark), 1050);
    EXPECT_EQ(m_vAccount->GetElementalHalcon(JQ_ElementType::None), 0);
    EXPECT_EQ(m_vAccount->GetBoost(JQ_BoostType::Suppression), 2040);
    EXPECT_EQ(m_vAccount->GetBoost(JQ_BoostType::none), 0);
    EXPECT_EQ(m_vAccount->GetAncientResources(JQ_AncientResourcesType::bless), 7010);
    EXPECT_EQ(m_vAccount->GetAncientResources(JQ_AncientResourcesType::ticket), 7070);
    EXPECT_EQ(m_vAccount->GetKey(JQ_KeyType::Daliy), 3030);
    EXPECT_EQ(m_vAccount->GetKey(JQ_KeyType::Plunder), 3080);
    // Resource 309 was filled with 3090 above, so the 0 shows that GetKey doesn't map this key
    // type, not that the amount is missing.
    EXPECT_EQ(m_vAccount->GetKey(JQ_KeyType::RealTimeRaid), 0) << "read as resource 309 directly";
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::RealTimeRaid_key), 3090);
    EXPECT_EQ(m_vAccount->a_lAncientTicket(), 7070);

    // 2147483648 is one more than a signed 32-bit number can hold, so it reads back as
    // -2147483648.
    m_vAccount->a_lSuppressionPoint(std::int64_t{1} << 31);
    EXPECT_EQ(m_vAccount->a_lSuppressionPoint(), -(std::int64_t{1} << 31)) << "cut to 32 bits";
    m_vAccount->a_iFriendshipPoint(-5);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::friendship), -5);
    // The shift binds before the or, giving 21474836487. A cut to 32 bits would leave just 7, so
    // this proves ziro keeps its full width.
    m_vAccount->SetResources(JQ_ResourceType::ziro, std::int64_t{5} << 32 | 7);
    EXPECT_EQ(m_vAccount->a_lZiro(), std::int64_t{5} << 32 | 7);
    // Fame was never set, so adding starts from 0, and a negative amount subtracts: 0 + 12 - 2 =
    // 10.
    m_vAccount->AddResources(JQ_ResourceType::fame, 12);
    m_vAccount->AddResources(JQ_ResourceType::fame, -2);
    EXPECT_EQ(m_vAccount->a_lFame(), 10);
}

TEST_F(AccountRecordTest, AChargeAddsOneAndTimesItOnTheServerClock)
{
    // Three steps of 0.5 add up to 1.5, which leaves slack above the one second checked below. The
    // upper bound shows the clock counts from MinValue here, not from the calendar date.
    Frames(3, 0.5f);
    const auto dtBefore = m_vAccount->GetServerDateNow();
    EXPECT_GE(dtBefore, engine::DateTime::MinValue() + engine::TimeSpan::FromSeconds(1.0));
    EXPECT_LT(dtBefore, engine::DateTime::MinValue() + engine::TimeSpan::FromDays(1.0));

    m_vAccount->ChargeResource(JQ_ResourceType::daily_key);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::daily_key), 1) << "a new type starts at 1, not full";
    // The clock is read separately for the charge, so the time may be later than dtBefore but not
    // earlier.
    EXPECT_GE(m_vAccount->GetResourceChargeTime(JQ_ResourceType::daily_key), dtBefore);

    // With an amount already stored, the charge adds to it, 4 + 1 = 5, and the charge time leaves
    // MaxValue.
    m_vAccount->SetResources(JQ_ResourceType::arena_key, 4);
    m_vAccount->ChargeResource(JQ_ResourceType::arena_key);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::arena_key), 5);
    EXPECT_NE(m_vAccount->GetResourceChargeTime(JQ_ResourceType::arena_key), engine::DateTime::MaxValue());
}

} // namespace
