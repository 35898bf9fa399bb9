#pragma once

#include <cstdint>

// The refusals that reply handlers tell apart by the "Result" of a reply's first row.
// A code means something only for its own calls, so each family of calls names its
// own; a value without a name is simply not one of them.

// Shop purchase, forwarded store purchase and set package.
enum class JQ_PurchaseResult : std::int32_t {
    HonorPointShortage = -20,
    AlreadyPaidByMail = -201,
    ReceiptInvalid = -203,
};

// Opening a mystery box.
enum class JQ_MysteryBoxResult : std::int32_t {
    ZiroShortage = -11,
    KeyShortage = -12,
};

// Starting a stage.
enum class JQ_StageStartResult : std::int32_t {
    AdventurePointShortage = -30,
    GoldShortage = -40,
    SuppressBoostShortage = -60,
};

// Starting a stage of another mode (day dungeon, kaya, raid).
enum class JQ_PveStageStartResult : std::int32_t {
    KeyShortage = -30,
    ZiroShortage = -50,
};

// Learning a skill or raising its level.
enum class JQ_SkillResult : std::int32_t {
    ZiroShortage = -18,
    GoldShortage = -19,
    MaxLevel = -21,
};

// Enlarging the bag.
enum class JQ_InvenLevelUpResult : std::int32_t {
    AtLargest = -10,
    ZiroShortage = -20,
};

// Buying a buff.
enum class JQ_BuffPurchaseResult : std::int32_t {
    ZiroShortage = -18,
};

// Buying the champion statue's blessing.
enum class JQ_SculptureBuffResult : std::int32_t {
    PriceShortage = -2,
    StillOn = -3,
};

// Costume advancement, reinforcement, stat change and purchase.
enum class JQ_CostumeAdvanceResult : std::int32_t {
    GoldShortage = -40,
    UpgradeStoneShortage = -41,
};
enum class JQ_CostumeReinforceResult : std::int32_t {
    UpgradeStoneShortage = -30,
};
enum class JQ_CostumeModifyResult : std::int32_t {
    ZiroShortage = -20,
};
enum class JQ_CostumePurchaseResult : std::int32_t {
    ZiroShortage = -50,
};

// Saving the new character's nickname.
enum class JQ_NicknameResult : std::int32_t {
    // The session is gone: the whole login starts again.
    SessionLost = -1,
    SaveFailed = -2,
    NameTaken = -3,
    NameFiltered = -4,
};

// Moving the account to this device.
enum class JQ_DeviceChangeResult : std::int32_t {
    AccountLost = -1,
    ChangeFailed = -2,
};

// The save and update roads: another device holds the account.
enum class JQ_BeginSaveResult : std::int32_t {
    Failed = -1,
    OtherDevice = -2,
};
enum class JQ_CommitSaveResult : std::int32_t {
    Failed = -2,
    OtherDevice = -3,
};
enum class JQ_BeginUpdateResult : std::int32_t {
    OtherDevice = -2,
};
