#pragma once
// The memory figure the benchmarks report.

#include <QtGlobal>

namespace plataforma {

// The peak resident memory of this process since it started, in bytes; -1 when the system does
// not tell. The process's own high-water mark: a child process does not inherit its parent's.
qint64 picoDeMemoria();

} // namespace plataforma
