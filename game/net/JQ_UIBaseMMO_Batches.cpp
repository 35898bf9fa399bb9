/*
 * Queues defend requests and object actions in two member lists and sends each list to the game
 * room in packets of at most 30 entries. The Add methods only collect; the matching Send method
 * delivers the list and then empties it, even when no session was found. If the network cannot be
 * used, Send returns before that point and the list stays queued for a later call.
 */
#include "game/net/JQ_UIBaseMMO.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_DEFENDLIST_REQ.h"
#include "game/net/packets/CS_DEFEND_REQ.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"

namespace {

// Entries of one list packet.
constexpr std::size_t kBatchSize = 30;

} // namespace

void JQ_UIBaseMMO::AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend)
{
    if (vDefend) {
        m_vDefendPackets.push_back(std::move(vDefend));
    }
}

void JQ_UIBaseMMO::AddCS_OBJACTION(Shared<CS_OBJACTION> vObjAction)
{
    if (vObjAction) {
        m_vObjActPackets.push_back(std::move(vObjAction));
    }
}

void JQ_UIBaseMMO::SendCS_DEFENDLIST_REQ()
{
    if (!a_bCanUseNET() || m_vDefendPackets.empty()) {
        return;
    }
    if (auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM)) {
        // With 65 requests queued, the packets cover entries 0 to 29, 30 to 59 and 60 to 64.
        for (std::size_t iStart = 0; iStart < m_vDefendPackets.size(); iStart += kBatchSize) {
            const auto iEnd = std::min(iStart + kBatchSize, m_vDefendPackets.size());
            CS_DEFENDLIST_REQ vList({m_vDefendPackets.begin() + static_cast<std::ptrdiff_t>(iStart),
                                     m_vDefendPackets.begin() + static_cast<std::ptrdiff_t>(iEnd)});
            vList.Send(*vSession);
        }
    }
    // Without a game room the frame's reports are lost, as the server would not take
    // them later either.
    ClearCS_DEFEND_REQ();
}

void JQ_UIBaseMMO::SendCS_OBJACTIONLIST()
{
    if (!a_bCanUseNET() || m_vObjActPackets.empty()) {
        return;
    }
    if (auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM)) {
        CS_OBJACTIONLIST vList;
        for (const auto& vObjAction : m_vObjActPackets) {
            if (auto vPacket = vObjAction->Make()) {
                vList.lstObjAction.push_back(std::move(*vPacket));
            }
            // Counts the actions that produced a packet, not the queued ones, so a skipped action
            // leaves no gap in a batch.
            if (vList.lstObjAction.size() == kBatchSize) {
                vList.Send(*vSession);
                vList.lstObjAction.clear();
            }
        }
        // Sends the remainder; after exactly 60 packets the list is already empty and no empty
        // message goes out.
        if (!vList.lstObjAction.empty()) {
            vList.Send(*vSession);
        }
    }
    ClearCS_OBJACTION();
}

void JQ_UIBaseMMO::ClearCS_DEFEND_REQ()
{
    m_vDefendPackets.clear();
}

void JQ_UIBaseMMO::ClearCS_OBJACTION()
{
    m_vObjActPackets.clear();
}
