#pragma once

inline int feet() { return 1; }
