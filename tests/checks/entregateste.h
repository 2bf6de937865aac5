#pragma once
// A small delivery written by hand from the files' field tables: March 2026 of municipality 057,
// whose files all agree with each other, and the trial balances of February that March continues.
// Tests plant a disagreement by changing one field of one record.

#include <QMap>
#include <QString>
#include <QStringList>

class EntregaTeste {
public:
    EntregaTeste();

    // Files by their name on disk ("NE202603.DCD"), each a list of records.
    QMap<QString, QStringList> arquivos;

    // Replaces field `campo` (from 1) of record `linha` (from 0) of a file.
    void planta(const QString& arquivo, int linha, int campo, const QString& valor);
    // Writes every file (Windows-1252, CR LF) into `pasta`; the files of a month only, when given.
    void grava(const QString& pasta, const QString& anoMes = {}) const;
};
