#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"

namespace devserver {

// The guild war's phase, as the territory notice's battle kind codes it.
enum class WarPhase : std::uint8_t { Nothing = 0, Territory = 1, Plunder = 2 };

// The plunder window of a weekend day: 20:00 for two hours.
inline constexpr int kPlunderStartSecond = 20 * 3600;
inline constexpr int kPlunderSeconds = 2 * 3600;

// The phase at a moment of the server clock: the territory war Monday to Friday, the
// plunder in the weekend's window, no war for the rest of the weekend.
inline WarPhase WarPhaseAt(std::int64_t ticks)
{
    const auto moment = engine::DateTime::FromTicks(ticks);
    const auto day = moment.DayOfWeek();
    if (day != engine::DayOfWeek::Saturday && day != engine::DayOfWeek::Sunday) {
        return WarPhase::Territory;
    }
    const std::int64_t second = (ticks - moment.Date().Ticks()) / engine::TimeSpan::TicksPerSecond;
    return second >= kPlunderStartSecond && second < kPlunderStartSecond + kPlunderSeconds
               ? WarPhase::Plunder
               : WarPhase::Nothing;
}

// The war week a moment falls in: weeks turn at Monday 00:00.
inline std::int64_t WarWeekAt(std::int64_t ticks)
{
    // Day 0 of the tick count is a Monday.
    return ticks / engine::TimeSpan::TicksPerDay / 7;
}

// Seconds from a moment to the next turn of the week.
inline int SecondsToWarWeekTurn(std::int64_t ticks)
{
    const std::int64_t turn = (WarWeekAt(ticks) + 1) * 7 * engine::TimeSpan::TicksPerDay;
    return static_cast<int>((turn - ticks + engine::TimeSpan::TicksPerSecond - 1) /
                            engine::TimeSpan::TicksPerSecond);
}

// A phase by its name or number ("nothing"/"0", "territory"/"1", "plunder"/"2").
inline std::optional<WarPhase> ParseWarPhase(const std::string& text)
{
    if (text == "nothing" || text == "0") {
        return WarPhase::Nothing;
    }
    if (text == "territory" || text == "1") {
        return WarPhase::Territory;
    }
    if (text == "plunder" || text == "2") {
        return WarPhase::Plunder;
    }
    return std::nullopt;
}

// What the war pays when its charts say nothing: a won attack's plunder points (a fallen
// core's), what the fallen core takes from its own guild, and the honor of a territory
// result and of a won plunder.
inline constexpr int kPlunderAttackPoints = 50;
inline constexpr int kCoreLossPoints = 100;
inline constexpr int kTerritoryHonor = 50;
inline constexpr int kPlunderHonor = 30;

// Where a plunder request seats the player: result 0 with the defended side (its guild
// number) and the team (0 the own side, 1 an attacker); any other result refuses it.
struct PlunderSeat {
    int result = 1;
    int side = 0;
    std::uint8_t team = 0;
};

// A plunder's end as a player in its room reports it; won only for an attacker of the
// room whose core fell.
struct PlunderReport {
    std::int64_t account = 0;
    int guild = 0;
    int defended = 0;
    int plunderPoints = 0;
    int battlePoints = 0;
    bool won = false;
};

// A plunder side as the battle counters name it.
struct PlunderSide {
    std::string name;
    int symbol = 0;
    int territory = 0;
};

// What the socket rooms ask the rules about the guild war.
struct WarLinks {
    std::function<WarPhase()> phase;
    std::function<bool(std::int64_t account, int guild)> isGuildMember;
    std::function<PlunderSeat(std::int64_t account, int mapId, int guildNo)> seatPlunder;
    // The guild's plunder points and rank after the report.
    std::function<std::pair<int, int>(const PlunderReport&)> creditPlunder;
    std::function<PlunderSide(int side)> describeSide;
};

} // namespace devserver
