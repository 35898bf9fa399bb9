// PacketRoundTrip: one unit snapshot as a game room relays it: written into a frame,
// scrambled, checked and unscrambled, then read back into a fresh body.

#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/device/Settings.h"
#include "game/net/lib/CPacket.h"
#include "game/net/lib/Crypt.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CC_UNIT.h"
#include "game/net/packets/CS_PROTOCOL.h"

namespace {

Shared<CC_UNIT> Snapshot()
{
    auto unit = Shared<CC_UNIT>::Make();
    unit->m_vDATA->m_fPosX = 12.5f;
    unit->m_vDATA->m_fPosZ = -3.25f;
    unit->m_vDATA->m_fRotY = 90.0f;
    unit->m_vDATA->m_iHP = 1830;
    unit->m_vDATA->m_iAI = 3;
    unit->m_vDATA->m_lTargetID = 77;
    unit->m_vDATA->m_iSKILL = 20101;
    unit->m_vDATA->m_iSEED = 913;
    unit->m_vDATA->m_lHostID = 1001;
    unit->m_fBaseX = 12.0f;
    unit->m_fBaseZ = -3.0f;
    unit->m_iSpawnID = 301;
    return unit;
}

void PacketRoundTrip(benchmark::State& state)
{
    // Another benchmark in the same process may have loaded the settings already. They must be
    // there before LoadKeys, which takes the keys from their document.
    if (!engine::Settings::IsLoaded()) {
        (void)engine::Settings::Load();
    }
    if (auto keys = W6NetLib::Crypt::LoadKeys(engine::Settings::Document()); !keys) {
        state.SkipWithError(keys.Error().c_str());
        return;
    }
    auto sent = Snapshot();
    std::uint32_t number = 0;
    for (auto _ : state) {
        W6NetLib::CPacket packet(static_cast<short>(CS_PROTOCOL::CS_BASE));
        packet.SetSubData(static_cast<short>(CC_PROTOCOL::CC_UNIT));
        packet.Write(*sent);
        // The size depends on what was written, so this comes after the last Write and before the
        // frame is scrambled.
        packet.SetSize();
        // Both directions must use the same number, so it moves on only after the frame has been
        // checked: the first iteration uses 0, the next 1.
        W6NetLib::Crypt::Encrypt(number, packet);
        if (!W6NetLib::Crypt::Decrypt(number, packet)) {
            state.SkipWithError("the scrambled frame does not check");
            return;
        }
        ++number;
        // Reading starts right behind the header, where the body begins.
        packet.Rewind(W6NetLib::CPacket::m_wHeaderSize);
        CC_UNIT received;
        packet.Read(received);
        benchmark::DoNotOptimize(received.m_vDATA->m_iHP);
    }
    // The loop's packets are gone by now, so one more is built from the same snapshot, untimed, to
    // report the frame's size.
    W6NetLib::CPacket packet(static_cast<short>(CS_PROTOCOL::CS_BASE));
    packet.Write(*sent);
    packet.SetSize();
    state.counters["bytes"] = packet.GetSize();
}

} // namespace

BENCHMARK(PacketRoundTrip);
