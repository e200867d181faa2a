#pragma once

// Every kind of scene transition, for screens that use several.
#include "engine/transition/FadeTransition.h"
#include "engine/transition/FlipTransitions.h"
#include "engine/transition/PageTurnTransition.h"
#include "engine/transition/SlideTransitions.h"
#include "engine/transition/SplitColumnsTransition.h"
#include "engine/transition/TileTransitions.h"
#include "engine/transition/ZoomTransitions.h"
