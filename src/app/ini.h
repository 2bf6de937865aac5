#pragma once
// Ini files with the semantics of Windows profile files: section and key names compared without
// letter case, a missing file or key gives the default, writing a key keeps every other section,
// key and comment of the file. The file is read as Windows-1252 text.

#include <QString>
#include <QStringList>

class ArquivoIni {
public:
    // `caminho` is a native path; the file name part is matched without letter case.
    explicit ArquivoIni(const QString& caminho);

    const QString& caminho() const { return caminho_; }
    bool existe() const { return existe_; }

    QString le(const QString& secao, const QString& chave, const QString& padrao = {}) const;
    int leInteiro(const QString& secao, const QString& chave, int padrao) const;
    bool leBooleano(const QString& secao, const QString& chave, bool padrao) const;

    // Writes one key at once, creating the file (not its folder) when missing. False when the
    // file cannot be written; the file then stays as it was.
    // False, and nothing written, when the file cannot be written or a part holds a line break or a
    // character Windows-1252 lacks.
    bool grava(const QString& secao, const QString& chave, const QString& valor);
    bool gravaInteiro(const QString& secao, const QString& chave, int valor);
    bool gravaBooleano(const QString& secao, const QString& chave, bool valor);

private:
    void carrega();
    QString caminho_;
    QStringList linhas_;
    bool existe_ = false;
};
