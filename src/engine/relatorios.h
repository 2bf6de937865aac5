#pragma once
// The three printed reports of a run: the error report, the cover letter (ofício) that goes to
// the court with the files, and the disk labels. Each is laid out as a document (documento.h);
// the desktop prints or previews it, the command line writes it as a PDF file.

#include "app/parametrosprograma.h"
#include "engine/documento.h"
#include "engine/registros.h"

#include <QDate>
#include <vector>

class QPagedPaintDevice;

namespace relatorios {

// A4 landscape. Rows are grouped by TIPO, then by ID, each group where its first row stands, so
// the report keeps the order of the log as shown (a log sorted by TIPO prints sorted).
documento::Documento erros(const DadosCliente& cliente, const std::vector<RegistroErro>& linhas);

// A4 portrait. Files grouped by TIPO, then by ARQUIVO, in the order the run added them.
documento::Documento oficio(const DadosCliente& cliente, const std::vector<RegistroOficio>& linhas,
                            const std::vector<RegistroEntidade>& entidades, const ParametrosOficio& parametros,
                            QDate dataImpressao);

// One A4 page with the original's and the backup's label.
documento::Documento etiquetas(const RegistroEtiqueta& etiqueta);

bool imprimeErros(QPagedPaintDevice& dispositivo, const DadosCliente& cliente, const std::vector<RegistroErro>& linhas);
bool imprimeOficio(QPagedPaintDevice& dispositivo, const DadosCliente& cliente,
                   const std::vector<RegistroOficio>& linhas, const std::vector<RegistroEntidade>& entidades,
                   const ParametrosOficio& parametros, QDate dataImpressao);
bool imprimeEtiquetas(QPagedPaintDevice& dispositivo, const RegistroEtiqueta& etiqueta);

// "1.234,56", "-0,50": thousands separated by dots, two decimals after a comma.
QString valor(const Decimal& valor);
// "Fortaleza, 5 de março de 2026".
QString linhaData(const QString& cidade, QDate data);

} // namespace relatorios
