// The names template data may write for the drawing components' enum fields.

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/EnumNames.h"

ENGINE_ENUM_NAMES(engine::ClearFlags, Sky, Color, Depth, Nothing)
ENGINE_ENUM_NAMES(engine::Shading, Lit, Unlit, Transparent, Additive, Sky)
ENGINE_ENUM_NAMES(engine::PrimitiveShape, None, Box, Sphere, Capsule, Cylinder, Cone, Plane)
ENGINE_ENUM_NAMES(engine::EmitShape, Point, Sphere, Cone, Box, Mesh, SkinnedMesh)
