/*
 * engineFields is a compile-time constant of two that engineFigure adds to numbers().
 */
#pragma once

inline constexpr int engineFields = 2;
