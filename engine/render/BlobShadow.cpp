/*
 * Describes the shadow's radius, opacity and lift; its ground height is left out.
 */
#include "engine/render/BlobShadow.h"

ENGINE_DESCRIBE(engine::BlobShadow, FIELD(m_radius), FIELD(m_opacity), FIELD(m_lift))
