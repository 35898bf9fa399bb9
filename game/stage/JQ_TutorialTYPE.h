#pragma once

#include <cstdint>

// The tutorials; the name of each value below Count is its key in the settings file.
enum class JQ_TutorialTYPE : std::uint8_t {
    JoinStage = 0,
    PrepareStage = 1,
    StageClear1_5 = 2,
    PrepareReinforce = 3,
    StartReinforce = 4,
    StageClear1_7 = 5,
    PrepareSkillup = 6,
    StartSkillup = 7,
    StageClear1_12 = 8,
    GotoNPC_Suppression = 9,
    Prepare_Suppression = 10,
    StageClear2_3 = 11,
    GotoNPC_Daily = 12,
    Prepare_Daily = 13,
    StageClear3_5 = 14,
    GotoNPC_Raid = 15,
    Prepare_Raid = 16,
    StageClear3_12 = 17,
    GotoNPC_Arena = 18,
    Prepare_Arena = 19,
    StageClear5_12 = 20,
    GotoNPC_Battlefield = 21,
    Prepare_Battlefield = 22,
    StageBasic1_2 = 23,
    StageClear2_12 = 24,
    GotoNPC_Guild = 25,
    Prepare_Guild = 26,
    Game_Intro = 27,
    Count = 28,
    GotoLobby = 254,
    None = 255,
};
