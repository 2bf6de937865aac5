#pragma once
// Fixture of the include-structure check: app/ reaching up to engine/.

#include "engine/b.h"
#include <vector>
