#pragma once
// The work files of a run, kept in the program folder for printing afterwards: LOG_ERROS.XML,
// DOC_OFICIO.XML, DOC_ENTIDADE.XML and DOC_ETIQUETA.XML. Only this program reads them back; each
// is a small XML table of named text fields.

#include "registros.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace trabalho {

inline const QString LogErros = QStringLiteral("LOG_ERROS.XML");
inline const QString Oficio = QStringLiteral("DOC_OFICIO.XML");
inline const QString Entidade = QStringLiteral("DOC_ENTIDADE.XML");
inline const QString Etiqueta = QStringLiteral("DOC_ETIQUETA.XML");
// The four, as the generation screen deletes them when it opens.
QStringList todos();

struct Tabela {
    QStringList campos;
    std::vector<QStringList> linhas;
};

// Writes atomically; false, with the cause in `erro`, when the file cannot be written.
bool grava(const QString& caminho, const Tabela& tabela, QString* erro = nullptr);
// nullopt when the file is missing or not one of ours.
std::optional<Tabela> le(const QString& caminho);

Tabela tabela(const std::vector<RegistroErro>& linhas);
Tabela tabela(const std::vector<RegistroOficio>& linhas);
Tabela tabela(const std::vector<RegistroEntidade>& linhas);
Tabela tabela(const std::vector<RegistroEtiqueta>& linhas);

std::vector<RegistroErro> erros(const Tabela& t);
std::vector<RegistroOficio> oficio(const Tabela& t);
std::vector<RegistroEntidade> entidades(const Tabela& t);
std::vector<RegistroEtiqueta> etiquetas(const Tabela& t);

} // namespace trabalho
