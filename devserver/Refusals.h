#pragma once

// The "Result" codes with which the rules refuse a call, named by call as the game's
// tables give them. The client names them on its own side, so that a code read
// differently on one side shows in the tests of the other.

namespace devserver {

// Store purchases forwarded with their receipt.
enum class StoreRefusal : int {
    OrderPaidElsewhere = -201,
    NoReceipt = -203,
    // The receipt's product is neither the row's nor its bundle's or package group's.
    WrongProduct = -203,
};

// A shop row bought for in-game currency, or granted after its store purchase.
enum class ShopPurchaseRefusal : int {
    Unknown = -1,
    // Short in the row's currency, not yet sellable again, at the day's limit, or a
    // one-time row already bought.
    NotNow = -20,
};

// A mystery-box draw.
enum class MysteryRefusal : int {
    Unknown = -1,
    OdinShort = -11,
    KeyShort = -12,
};

// A stage start.
enum class StageStartRefusal : int {
    AdventurePointShort = -30,
    GoldShort = -40,
    SweepTicketShort = -60,
    // A battlefield stage while the battlefield is shut or its difficulty has no boss
    // left; the client has no code of its own for it and checks both before it asks.
    BattlefieldShut = -1,
};

// A play-mode stage start.
enum class PveStageStartRefusal : int {
    KeyShort = -30,
    // A raid start whose draw group is no raid reward row of the stage's difficulty.
    DrawGroup = -40,
    ZiroShort = -50,
};

// An inventory enlargement.
enum class InventoryLevelUpRefusal : int {
    AtLargest = -10,
    OdinShort = -20,
};

// Growth, mix, advancement, transcendence and reinforce; the client shows its
// connection box for each.
enum class GrowthRefusal : int {
    Unknown = -1,
    RuleBroken = -2,
    TooLittle = -3,
};

// An option change. A failed roll is no refusal: the odin and the material are spent.
enum class OptionChangeRefusal : int {
    RollFailed = -100,
    NoChartRow = -101,
    NoChange = -102,
    OdinShort = -103,
    UnknownItem = -30,
};

// Learning, equipping and raising a skill. Anything else wrong with the call is -1,
// which the client shows as its connection box.
enum class SkillRefusal : int {
    Unknown = -1,
    OdinShort = -18,
    GoldShort = -19,
    AtMaxLevel = -21,
};

// Applying or changing a character's ancient force.
enum class AncientApplyRefusal : int {
    Unknown = -1,
    NotAForce = -50,
    TicketShort = -100,
};

// Registering gear into a set group's parts.
enum class AncientRegisterRefusal : int {
    Unknown = -1,
    PartHeld = -50,
};

// Storing liberation materials into a set group.
enum class AncientStoreRefusal : int {
    Unknown = -1,
    GoldShort = -90,
    MaterialShort = -100,
};

// Liberating a set group's skill: every refusal is the same to the client.
enum class AncientLiberateRefusal : int {
    Unknown = -1,
};

// Opening a category or the final passive.
enum class AncientPassiveRefusal : int {
    Unknown = -1,
    FinalNotReady = -60,
    CategoryNotReady = -70,
    GoldShort = -80,
    AlreadyOpen = -90,
};

// Costume wearing, switching, locking and selling; the client shows its connection box
// for -1 of the equip and lock calls and of each sold costume.
enum class CostumeRefusal : int {
    Unknown = -1,
};

// A costume bought with odin.
enum class CostumePurchaseRefusal : int {
    Unknown = -1,
    NoShopRow = -20,
    OdinShort = -50,
};

// A stat or element switch of a costume in a gear set.
enum class CostumeSelectRefusal : int {
    Unknown = -1,
    AtMaxCount = -100,
    SwitchOff = -101,
};

// Costume growth with costume stones.
enum class CostumeGrowRefusal : int {
    Unknown = -1,
    OutOfRange = -10,
    StoneShort = -30,
};

// Costume advancement with halcons of its element and gold.
enum class CostumeAdvanceRefusal : int {
    Unknown = -1,
    GoldShort = -40,
    HalconShort = -41,
};

// A costume re-roll or its rollback, paid in odin.
enum class CostumeModifyRefusal : int {
    Unknown = -1,
    OdinShort = -20,
};

// A friend request sent, accepted, refused or cancelled.
enum class FriendInviteRefusal : int {
    // Oneself, nobody, or no such request to answer.
    Unknown = -1,
    AskedAlready = -100,
    OwnListFull = -101,
    TargetListFull = -102,
    AlreadyFriends = -103,
};

// A friendship point or a friend's deletion.
enum class FriendActionRefusal : int {
    Unknown = -1,
    NotFriends = -100,
    PointSentToday = -101,
    DeletionsUsedUp = -102,
    FriendshipTooNew = -103,
};

// One mail of a collection.
enum class MailRewardRefusal : int {
    NotYours = -1,
    // Expired, or short of the gift's fee in odin.
    CannotCollect = -2,
};

// A gold gift or its return.
enum class SendGoldRefusal : int {
    Unknown = -1,
    GoldShort = -2,
    FeeShort = -3,
    BelowLevel = -10,
    SenderDayLimit = -11,
    ReceiverDayLimit = -12,
};

// The statue's buff, a timed shop row.
enum class SculptureBuffRefusal : int {
    // Another row, a character the account does not have, or no champion to bless.
    Unknown = -1,
    // Less held than the row's price.
    PriceShort = -2,
    // Bought again before its time has run out.
    StillOn = -3,
};

// The code of a refusal, as a reply's "Result" carries it.
template <class E> constexpr int Code(E refusal)
{
    return static_cast<int>(refusal);
}

} // namespace devserver
