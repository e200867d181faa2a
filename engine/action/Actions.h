#pragma once

// Every action kind of the engine, for code that builds action chains.
#include "engine/action/Blink.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalAction.h"
#include "engine/action/MoveActions.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
