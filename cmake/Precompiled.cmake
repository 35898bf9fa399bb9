# Precompiled headers: each source parses the same standard, engine and game headers,
# and precompiling them cuts a third or more of a compile. The presets that CI
# configures afresh (asan, tsan) turn them on. They stay off by default, and in a tree
# configured before they existed: there a change to one of these headers would rebuild
# every file of a target, not only the files that include it.
option(SOLVANE_PCH "Precompile the headers most sources include" OFF)

set(SOLVANE_PCH_STD
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstdlib> <filesystem> <functional> <map>
    <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(SOLVANE_PCH_ENGINE
    [["engine/core/Format.h"]] [["engine/core/Json.h"]] [["engine/core/Log.h"]]
    [["engine/core/NumberText.h"]] [["engine/core/Text.h"]] [["engine/io/Files.h"]]
    [["engine/scene/Callback.h"]] [["engine/scene/Object.h"]] [["engine/scene/Reflect.h"]]
    [["engine/scene/World.h"]] [["engine/widgets/Label.h"]] [["engine/widgets/Localization.h"]]
    [["engine/widgets/Localize.h"]] [["engine/widgets/Sprite.h"]])
set(SOLVANE_PCH_GAME
    [["game/api/core/JQ_AccountCtrl.h"]] [["game/data/charts/JQ_ChartType.h"]]
    [["game/data/charts/JQ_GlobalChartMGR.h"]] [["game/data/model/JQ_CharacterDB.h"]]
    [["game/foundation/JQ_Helpers.h"]] [["game/foundation/JQ_JSONCtrl.h"]]
    [["game/foundation/JQ_ResMGR.h"]] [["game/ui/JQ_MBType.h"]] [["game/ui/JQ_UIBase.h"]])
set(SOLVANE_PCH_DEVSERVER [["devserver/Ledger.h"]] [["devserver/Rules.h"]])
set(SOLVANE_PCH_TESTS <gtest/gtest.h> [["tests/support/WorldTest.h"]] [["tests/support/UiTest.h"]])

# With a precompiled header clang takes some classes for wholly defined in a source
# that it does not take so without one, and reports their unused private fields; the
# builds without one (dev, release) report them as before.
function(solvane_precompiled_warnings target)
  target_compile_options(${target} PRIVATE -Wno-unused-private-field)
endfunction()

# solvane_precompile(<target> <list of header groups...>): the target's own header.
function(solvane_precompile target)
  if(NOT SOLVANE_PCH)
    return()
  endif()
  set(headers "")
  foreach(group ${ARGN})
    list(APPEND headers ${SOLVANE_PCH_${group}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
  solvane_precompiled_warnings(${target})
endfunction()

# solvane_precompile_like(<target> <host>): shares the host's header; the two must be
# compiled with the same flags.
function(solvane_precompile_like target host)
  if(SOLVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
    solvane_precompiled_warnings(${target})
  endif()
endfunction()
