/*
 * engineFigure adds the engineFields constant, which is two, to the core's numbers().
 */
#pragma once
#include "core/numbers.h"
#include "performance/kernel/engine_fields.h"

inline int engineFigure() { return numbers() + engineFields; }
