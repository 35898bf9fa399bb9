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
