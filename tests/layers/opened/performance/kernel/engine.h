/*
 * engineFigure is built on the core's feet() and returns one more than it.
 */
#pragma once
#include "core/units.h"

inline int engineFigure() { return feet() + 1; }
