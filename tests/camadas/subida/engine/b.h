#pragma once
// Fixture of the include-structure check: a header of engine/.
