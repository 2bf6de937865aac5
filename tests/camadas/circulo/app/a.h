#pragma once
// Fixture of the include-structure check: a.h and b.h include each other.

#include "b.h"
