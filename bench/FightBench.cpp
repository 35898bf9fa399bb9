// Fight/N: one whole frame of a stage without drawing (AI, paths, animation, contacts,
// damage, HUD) while N extra monsters fight the player's character on auto play.
//
// The client is the real one: it logs in to the stand-in server as a guest, enters the
// town and starts the second stage of the first chapter as a player does (the shared
// journey steps), then more units of the stage's own spawn rows join the fight. Their
// HP and the character's are topped up after every timed frame, so the fight never
// ends; `standing` counts the joined units still there at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/FightClient.h"
#include "bench/Instructions.h"
#include "engine/io/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/foundation/JQ_Util.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tools/playtest/ClientHost.h"
#include "tools/playtest/Journey.h"
#include "tools/playtest/JourneyRunner.h"
#include "tools/playtest/ServerProcess.h"
#include "tools/playtest/WidgetFinder.h"

namespace {

using solvane::playtest::ClientHost;
using solvane::playtest::JourneyRunner;

constexpr float kFrame = 1.0f / 60.0f;
// Instance ids of the joined units, clear of the stage's own.
constexpr int kFirstJoinedID = 900000;
// The HP the joined units get back after every frame: more than any blow takes, so
// none falls and the fight keeps its size.
constexpr int kJoinedHP = 1000000;

const std::filesystem::path kJourneys = std::filesystem::path(SOLVANE_SOURCE_DIR) / "tests/journeys";

// Into the town, as the town journeys enter it.
constexpr const char* kToTown = R"(server account play-account.json
include enter-town.steps
wait 2
)";

// From the town into the stage.
constexpr const char* kToStage = R"(include stage-1-2.steps
)";

// What the HUD shows once the character stands in the stage: its full HP.
constexpr const char* kCharacterReady = "3231/3231";
// Frames of the stage with nothing read and nothing asked of the server before the
// character must show: reads and answers take however long the machine needs.
constexpr int kIdleFramesToCharacter = 1200;

// Auto play on.
constexpr const char* kToFight = R"(tap #Play/Root/GameUIs/in_game_panel/AutoPlay/Off
wait 3
)";

class FightClient {
public:
    static FightClient& Get()
    {
        if (!s_client) {
            s_client = std::make_unique<FightClient>();
        }
        return *s_client;
    }

    static void Stop() { s_client.reset(); }

    FightClient() { m_error = Start(); }

    ~FightClient()
    {
        if (m_started) {
            ClientHost::Stop();
        }
        m_runner.reset();
        m_server.Stop();
        if (!m_folder.empty()) {
            (void)engine::RemoveAll(m_folder);
            (void)engine::RemoveAll(m_folder.string() + "-server");
        }
    }

    const std::string& Error() const { return m_error; }
    // Whether the road into the stage was drawn, and so the draw calls were counted.
    bool Drawn() const { return m_drawn; }
    int TownDrawCalls() const { return m_townDrawCalls; }
    int FightDrawCalls() const { return m_fightDrawCalls; }
    int Joined() const { return static_cast<int>(m_joined.size()); }

    // Brings the joined units up to `count`; fewer are never taken away, so the
    // benchmarks run from the smallest count up.
    void JoinUpTo(int count)
    {
        auto play = engine::World::FindFirst<JQ_PlayUI>();
        auto hero = play ? play->a_vMainChar() : nullptr;
        if (!hero || m_spawns.empty()) {
            return;
        }
        const glm::vec3 centre = hero->GetObject()->Position();
        while (Joined() < count) {
            const int index = Joined();
            const auto& spawn = m_spawns[static_cast<std::size_t>(index) % m_spawns.size()];
            auto gameMGR = JQ_GameMGR::a_inst();
            auto unitRow = gameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, spawn->a_iUnitID());
            auto record = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_UnitDB>(unitRow);
            // A spiral around the character: the nearest ones strike, the others close in.
            const float angle = 2.39996f * static_cast<float>(index);
            const float radius = 1.5f + 0.35f * std::sqrt(static_cast<float>(index));
            const glm::vec3 at = centre + glm::vec3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            const int id = kFirstJoinedID + index;
            play->DoSpawnUnit(spawn, record, at, at, id, 0.0f, nullptr);
            m_joined.push_back(id);
        }
        // Past the spawn animations before anything is timed.
        for (int i = 0; i < 120; ++i) {
            Step();
            TopUp();
        }
    }

    // One frame without drawing.
    void Step() { engine::World::Step(kFrame); }

    // Between frames the character gets its full HP back, the joined units theirs and
    // more.
    void TopUp()
    {
        auto play = engine::World::FindFirst<JQ_PlayUI>();
        if (!play) {
            return;
        }
        if (auto hero = play->a_vMainChar()) {
            hero->a_iHP(hero->a_iMaxHP());
        }
        for (int id : m_joined) {
            if (auto unit = play->FindUnit<JQ_UnitBase>(id)) {
                unit->a_iHP(kJoinedHP);
            }
        }
    }

    // Joined units still standing.
    int Standing() const
    {
        auto play = engine::World::FindFirst<JQ_PlayUI>();
        int count = 0;
        for (int id : m_joined) {
            auto unit = play ? play->FindUnit<JQ_UnitBase>(id) : nullptr;
            count += unit && unit->a_iHP() > 0 ? 1 : 0;
        }
        return count;
    }

private:
    std::string Start()
    {
        std::string pattern = "/tmp/solvane-bench.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            return "no data folder";
        }
        m_folder = pattern;
        ClientHost::SeedDeviceId(m_folder, "bench-fight");
        ::setenv("SOLVANE_HOME", m_folder.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("ALSOFT_DRIVERS", "null", 0);
        if (auto started = m_server.Start(m_folder.string() + "-server"); !started) {
            return started.Error();
        }
        m_runner = std::make_unique<JourneyRunner>("bench-fight", m_folder / "shots");
        m_runner->SetPlace({&m_server, m_folder, kJourneys});
        // Under valgrind the software driver's drawing would take the road hours; the
        // timed frames are not drawn either way.
        m_drawn = !UnderValgrind();
        m_runner->SetDrawnAlongTheWay(m_drawn);
        if (auto started = ClientHost::Start(); !started) {
            return started.Error();
        }
        m_started = true;
        JQ_Util::RandomSeed(static_cast<int>(ClientHost::HashOf("bench-fight") & 0x7fffffff));
        if (auto played = Play(kToTown); !played.empty()) {
            return played;
        }
        m_townDrawCalls = engine::Graphics::LastDrawCalls();
        if (auto played = Play(kToStage); !played.empty()) {
            return played;
        }
        if (auto ready = WaitForCharacter(); !ready.empty()) {
            return ready;
        }
        if (auto played = Play(kToFight); !played.empty()) {
            return played;
        }
        m_fightDrawCalls = engine::Graphics::LastDrawCalls();
        auto gameMGR = JQ_GameMGR::a_inst();
        auto spawns = gameMGR ? gameMGR->GetChartDB(JQ_ChartType::Spawn) : nullptr;
        if (spawns) {
            for (const auto& [id, row] : spawns->GetDIC()) {
                auto spawn = row.As<JQ_SpawnData>();
                if (spawn && gameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, spawn->a_iUnitID())) {
                    m_spawns.push_back(spawn);
                }
            }
        }
        if (m_spawns.empty()) {
            return "the stage has no spawn rows with units";
        }
        // From here on frames are not drawn.
        engine::Graphics::Stop();
        return {};
    }

    // Plays frames until the character stands in the stage. Under valgrind a frame can
    // take longer than a whole read of the stage's files on another machine, so only
    // the frames with no read or answer due are counted.
    std::string WaitForCharacter()
    {
        int idleFrames = 0;
        while (solvane::playtest::WidgetFinder::LabelsWith(kCharacterReady, true).empty()) {
            if (idleFrames >= kIdleFramesToCharacter) {
                return std::string("the stage never showed the character's HP ") + kCharacterReady;
            }
            const auto start = std::chrono::steady_clock::now();
            bool due = false;
            if (auto stepped = m_runner->FrameForPeer(due); !stepped) {
                return stepped.Error();
            }
            if (!due) {
                ++idleFrames;
                continue;
            }
            // What is due comes in real time: give it its turn, as the journeys do.
            std::this_thread::sleep_until(start + std::chrono::duration<float>(kFrame));
            std::this_thread::yield();
        }
        return {};
    }

    std::string Play(const char* text)
    {
        auto steps = solvane::playtest::ParseJourney(text, [](const std::string& name) {
            std::ifstream file(kJourneys / name);
            if (!file) {
                return engine::Result<std::string>(engine::Failure("no file " + name));
            }
            std::stringstream read;
            read << file.rdbuf();
            return engine::Result<std::string>(read.str());
        });
        if (!steps) {
            return steps.Error();
        }
        const auto outcome = m_runner->Run(steps.Value(), 0);
        if (outcome.kind != JourneyRunner::Outcome::Kind::Passed) {
            return "line " + std::to_string(steps.Value()[outcome.step].line) + ": " + outcome.message;
        }
        return {};
    }

    static inline std::unique_ptr<FightClient> s_client;

    std::filesystem::path m_folder;
    solvane::playtest::ServerProcess m_server;
    std::unique_ptr<JourneyRunner> m_runner;
    bool m_started = false;
    bool m_drawn = true;
    std::string m_error;
    int m_townDrawCalls = 0;
    int m_fightDrawCalls = 0;
    std::vector<Shared<JQ_SpawnData>> m_spawns;
    std::vector<int> m_joined;
};

// The timed frame, apart so that the instruction count can collect it alone.
[[gnu::noinline]] void CountedFightFrame(FightClient& client)
{
    client.Step();
}

void Fight(benchmark::State& state)
{
    auto& client = FightClient::Get();
    if (!client.Error().empty()) {
        state.SkipWithError(client.Error().c_str());
        return;
    }
    client.JoinUpTo(static_cast<int>(state.range(0)));
    StartCounting();
    for (auto _ : state) {
        CountedFightFrame(client);
        state.PauseTiming();
        client.TopUp();
        state.ResumeTiming();
    }
    StopCounting("Fight/" + std::to_string(state.range(0)), state.iterations());
    state.counters["standing"] = client.Standing();
    if (client.Drawn()) {
        state.counters["town_draw_calls"] = client.TownDrawCalls();
        state.counters["fight_draw_calls"] = client.FightDrawCalls();
    }
}

} // namespace

void StopFightClient()
{
    FightClient::Stop();
}

BENCHMARK(Fight)->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
