#pragma once

// The "Result" codes with which the rules refuse a call, named by call as the game's
// tables give them. The client names them on its own side, so that a code read
// differently on one side shows in the tests of the other.

namespace devserver {

// Store purchases forwarded with their receipt.
enum class StoreRefusal : int {
    OrderPaidElsewhere = -201,
    NoReceipt = -203,
};

// A stage start.
enum class StageStartRefusal : int {
    AdventurePointShort = -30,
    GoldShort = -40,
    SweepTicketShort = -60,
};

// A play-mode stage start.
enum class PveStageStartRefusal : int {
    KeyShort = -30,
    ZiroShort = -50,
};

// An inventory enlargement.
enum class InventoryLevelUpRefusal : int {
    AtLargest = -10,
    OdinShort = -20,
};

// The code of a refusal, as a reply's "Result" carries it.
template <class E> constexpr int Code(E refusal)
{
    return static_cast<int>(refusal);
}

} // namespace devserver
