#include "verificacoes.h"

namespace verificacoes {

std::vector<RegistroErro> confere(const Entrega& atual, const Entrega* anterior)
{
    std::vector<Verificacao> lista = daEntrega(atual.anoMes());
    const QString mesAnterior = entrega::mesAnterior(atual.anoMes());
    if (!mesAnterior.isEmpty()) {
        std::vector<Verificacao> c = continuidade(atual.anoMes());
        lista.insert(lista.end(), std::make_move_iterator(c.begin()), std::make_move_iterator(c.end()));
    }
    std::vector<RegistroErro> linhas = conferencia::executa(lista, atual, anterior);
    if (!mesAnterior.isEmpty() && !anterior) {
        const QString mes = mesAnterior.right(2) + u'/' + mesAnterior.left(4);
        RegistroErro e;
        e.STATUS = QStringLiteral("ADVERTENCIA");
        e.TIPO = QStringLiteral("ENTREGA DE ") + mes;
        e.ID = conferencia::Continuidade;
        e.ERRO = QStringLiteral("A ENTREGA DE ") + mes
                 + QStringLiteral(" NÃO FOI ENCONTRADA NA PASTA DESTA ENTREGA: A CONTINUIDADE DOS BALANCETES NÃO FOI "
                                  "CONFERIDA.");
        e.CORRIGIR = QStringLiteral("ENTREGA ANTERIOR AUSENTE");
        e.SOLUCAO = QStringLiteral("GERE OS MESES NA MESMA PASTA DE SAÍDA E GUARDE NELA CADA ENTREGA (OS ARQUIVOS OU O "
                                   "ZIP) PARA QUE CADA MÊS SEJA CONFERIDO COM O ANTERIOR.");
        linhas.insert(linhas.begin(), e);
    }
    return linhas;
}

} // namespace verificacoes
