#pragma once
#include_next <performance/kernel/engine.h>
