#pragma once
// The error log of a run: every failed check of every file, its counter and the lists the error
// tab filters by.

#include "registros.h"

#include <QString>
#include <QStringList>
#include <vector>

class LogErros {
public:
    void limpa();
    void registra(const RegistroErro& erro);

    const std::vector<RegistroErro>& linhas() const { return linhas_; }
    int total() const { return int(linhas_.size()); }
    // The rows that are errors, warnings ("ADVERTENCIA") left out.
    int erros() const;
    // "1 Erro Encontrado.", "2 Erros Encontrados."; "..." before the first (warnings not counted).
    QString rotuloContador() const;
    // The "Arquivo:" filter: "TODOS", then each file that logged, in the order of its first error.
    QStringList arquivos() const;

private:
    std::vector<RegistroErro> linhas_;
    QStringList arquivos_;
};

namespace filtroErros {
// The "Filtrar por: " list.
const QStringList& opcoesStatus();
// The filter expression the error tab shows: "(STATUS = 'ERRO') " and " and  (TIPO = '...') ".
QString expressao(const QString& status, const QString& arquivo);
// The rows that the two filters keep, in order.
std::vector<RegistroErro> aplica(const std::vector<RegistroErro>& linhas, const QString& status,
                                 const QString& arquivo);
} // namespace filtroErros
