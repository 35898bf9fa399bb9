#pragma once

#include <string>

#include "engine/core/Result.h"

namespace solvane::pack {

// The atlas step of the packer: draws every piece that `skinDirectory/pieces.json`
// describes (rounded panels with gradients and shadows, frames, gauges, icon glyphs
// from the icon font) and packs them into one atlas, written as
// `outputDirectory/<name>.png` and `outputDirectory/<name>.atlas.json` (the form
// engine::Atlas::FromJson reads). Deterministic: the same skin gives the same bytes.
engine::Status BuildSkinAtlas(const std::string& skinDirectory, const std::string& outputDirectory,
                              const std::string& name = "skin");

} // namespace solvane::pack
