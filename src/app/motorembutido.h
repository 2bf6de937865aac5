#pragma once
// The embedded database engine runs inside our process, so its memory is ours: by default it keeps
// up to 64 MB of sort data and 2048 pages per database in memory, which a year's trial balance of
// a large municipality fills. Firebird reads those limits from the firebird.conf of its root
// folder, so before the first connection we point it (FIREBIRD) at a root of our own: the system's
// folder mirrored by symbolic links, a real copy of its character sets, and a firebird.conf that
// sets our limits and then includes the system's, keeping every other setting the administrator
// chose.

#include <QString>

namespace motor {

struct RaizPropria {
    QString pasta; // empty when the engine keeps its own root
    QString motivo; // why not, for a diagnostic line
};

// The settings our firebird.conf puts before the system's (the first value read wins).
QString limites();

// Builds (once, in `cache`) the private root mirroring `sistema` and answers its folder. The folder's
// name carries a digest of what it copies, so a new Firebird or new limits make a new one; building
// happens aside and is renamed into place, so processes starting together never see half a root.
RaizPropria constroi(const QString& sistema, const QString& cache);

// The installed Firebird 3 root folder, or empty.
QString raizDoSistema();

// Called first thing in main: sets FIREBIRD to the private root unless it is set already or no
// Firebird installation is found; the engine then starts with our limits. Never fails the program.
RaizPropria prepara();

} // namespace motor
