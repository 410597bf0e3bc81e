/*
 * Form holds a single field, left, whose default comes from the core's feet().
 */
#pragma once
#include "core/units.h"

struct Form {
  int left = feet();
};
