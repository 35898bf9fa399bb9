// The names template data may write for the toolkit's enum fields.

#include "engine/scene/EnumNames.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Widget.h"

// Ties each widget enum to the list of names its values have in template data. The types are
// written with their namespace because the lists stand at file scope, while the value names are
// bare. A name therefore has meaning only together with its enum: Horizontal appears under
// FillDirection, GridArrangement, GridSorting and ScrollMovement, and None under LabelEffect,
// Clipping, GridSorting and DragEffect. Spelling matters too, since Flip says Horizontally and
// Nothing where other enums say Horizontal and None. Renaming an entry changes the word that data
// has to use, so both must change together.
ENGINE_ENUM_NAMES(engine::Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
ENGINE_ENUM_NAMES(engine::Overflow, ShrinkContent, ClampContent, ResizeFreely, ResizeHeight)
ENGINE_ENUM_NAMES(engine::LabelEffect, None, Shadow, Outline, Outline8)
ENGINE_ENUM_NAMES(engine::TextAlignment, Automatic, Left, Center, Right, Justified)
ENGINE_ENUM_NAMES(engine::Clipping, None, SoftClip, ConstrainButDontClip)
ENGINE_ENUM_NAMES(engine::SpriteType, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM_NAMES(engine::FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)
ENGINE_ENUM_NAMES(engine::Flip, Nothing, Horizontally, Vertically, Both)
ENGINE_ENUM_NAMES(engine::GridArrangement, Horizontal, Vertical)
ENGINE_ENUM_NAMES(engine::GridSorting, None, Alphabetic, Horizontal, Vertical, Custom)
ENGINE_ENUM_NAMES(engine::TableDirection, Down, Up)
ENGINE_ENUM_NAMES(engine::ScrollMovement, Horizontal, Vertical, Unrestricted)
ENGINE_ENUM_NAMES(engine::DragEffect, None, Momentum, MomentumAndSpring)
ENGINE_ENUM_NAMES(engine::BarDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
ENGINE_ENUM_NAMES(engine::TweenStyle, Once, Loop, PingPong)
ENGINE_ENUM_NAMES(engine::TweenMethod, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut)
ENGINE_ENUM_NAMES(engine::PlayDirection, Reverse, Toggle, Forward)
ENGINE_ENUM_NAMES(engine::EnableCondition, DoNothing, EnableThenPlay, IgnoreDisabledState)
ENGINE_ENUM_NAMES(engine::DisableCondition, DisableAfterReverse, DoNotDisable, DisableAfterForward)
