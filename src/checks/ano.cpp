/*
 * Builds the year summary. For each month 01–12 it locates the delivery, sums the month columns of
 * the BR and BD trial balances, and attaches the run's summary. Months that cannot be read become
 * warnings. pagina then lays out a landscape page with a table and hatched bars scaled to the
 * year's largest total.
 */
#include "ano.h"

#include "engine/documento.h"
#include "engine/relatorios.h"
#include "engine/linhasim.h"
#include "entrega.h"
#include "registrosim.h"
#include "visoes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ano {

namespace {

const char* const Meses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The sum of fields of a file of the delivery, read a line at a time.
void soma(const Entrega& e, const QString& arquivo, const std::vector<std::pair<int, Decimal*>>& campos)
{
    // An absent file, or one without records, adds nothing.
    if (e.situacao(arquivo) != Entrega::Situacao::ComRegistros)
        return;
    ItensSim itens;
    e.percorre(arquivo, [&](const QString& linha) {
        itens.divide(linha);
        // Blank lines and lines the splitter flags are skipped, so one malformed line does not
        // stop the sum.
        if (itens.tamanho() == 0 || !itens.erro().isEmpty())
            return;
        const RegistroSim r(itens);
        for (const auto& [campo, total] : campos)
            *total += r.valor(campo);
    });
}

// The summary of the delivery's run: beside its zip, else the folder's only one of the month and
// entity.
std::optional<resumo::Resumo> resumoDe(const entrega::Localizada& l, const QString& exercicio, const QString& mes,
                                       const QString& entidade)
{
    QStringList candidatos;
    if (!l.lote.isEmpty()) {
        candidatos << QDir(l.pasta).filePath(resumo::nomeArquivo(l.lote, mes));
    } else {
        candidatos = resumo::doMes(l.pasta, exercicio, mes);
        if (!entidade.isEmpty())
            candidatos.removeIf([&](const QString& c) {
                // The entity is read from the base name from its eleventh character on and
                // compared as an integer, so leading zeros do not matter; an empty entidade keeps
                // every candidate.
                return QFileInfo(c).completeBaseName().mid(10).toLongLong() != entidade.toLongLong();
            });
        // No summary or several summaries give nothing rather than a guess.
        if (candidatos.size() != 1)
            return std::nullopt;
    }
    return QFileInfo::exists(candidatos.first()) ? resumo::le(candidatos.first()) : std::nullopt;
}

} // namespace

QString Mes::nome() const
{
    const int m = referencia.toInt();
    // A reference outside 1–12 is shown as it stands.
    return m >= 1 && m <= 12 ? QString::fromUtf8(Meses[m - 1]) : referencia;
}

Ano le(const QString& pasta, const QString& exercicio, const QString& entidade)
{
    Ano a;
    a.exercicio = exercicio;
    const QString doAno = QDir(pasta).filePath(QStringLiteral("P") + exercicio);
    // The PAAAA subfolder is used when it exists, else the folder given.
    a.pasta = QDir::toNativeSeparators(QFileInfo(doAno).isDir() ? doAno : pasta);
    for (int m = 1; m <= 12; ++m) {
        const QString mes = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        QString erro;
        std::optional<entrega::Localizada> l;
        try {
            l = entrega::localiza(a.pasta, mes, exercicio, entidade, &erro);
        } catch (const ErroLeitura& e) {
            erro = e.mensagem;
        }
        if (!l) {
            // A message starting "Nenhum" means the month has no delivery and is skipped silently;
            // any other failure, thrown or returned, becomes a warning.
            if (!erro.startsWith(QStringLiteral("Nenhum")))
                a.avisos << erro;
            continue;
        }
        Mes x;
        x.referencia = mes;
        x.origem = l->entrega->origem();
        try {
            soma(*l->entrega, visoes::br::Arquivo, {{visoes::br::Mes, &x.receita}});
            soma(*l->entrega, visoes::bd::Arquivo,
                 {{visoes::bd::Empenhado, &x.empenhado}, {visoes::bd::Liquidado, &x.liquidado}, {visoes::bd::Pago, &x.pago}});
        } catch (const ErroLeitura& e) {
            a.avisos << e.mensagem;
        }
        x.resumo = resumoDe(*l, exercicio, mes, entidade);
        a.meses.push_back(std::move(x));
    }
    return a;
}

namespace {
using relatorios::valor;

QString contagem(int n)
{
    // -1, an unknown count, is shown as a dash.
    return n < 0 ? QStringLiteral("—") : QString::number(n);
}
} // namespace

documento::Documento pagina(const Ano& a, const QString& cliente)
{
    using documento::Alinhamento;
    using documento::Composicao;
    using documento::Fonte;
    const Fonte titulo{12, true}, texto{9, false}, negrito{9, true}, miudo{7.5, false};

    Composicao c(QPageLayout::Landscape, {});
    const double w = c.largura();
    c.linha({{0, w, QStringLiteral("O ANO EM RESUMO - EXERCÍCIO ") + a.exercicio, titulo, Alinhamento::Centro}});
    c.linha({{0, w, cliente, negrito, Alinhamento::Centro}});
    c.linha({{0, w, QStringLiteral("Entregas em ") + a.pasta, texto, Alinhamento::Centro}});
    c.avanca(4);

    // The table.
    const double larguras[] = {30, 38, 38, 38, 38, 22, 26};
    const auto linha = [&](const QStringList& t, Fonte f) {
        std::vector<documento::Celula> cel;
        double x = 0;
        for (int i = 0; i < t.size(); ++i) {
            // Cells are placed side by side with a gap of 2: the first column is left-aligned and
            // the figures right-aligned.
            cel.push_back({x, larguras[i], t[i], f, i > 0 ? Alinhamento::Direita : Alinhamento::Esquerda});
            x += larguras[i] + 2;
        }
        c.linha(cel);
    };
    linha({QStringLiteral("Mês"), QStringLiteral("Receita"), QStringLiteral("Empenhado"), QStringLiteral("Liquidado"),
           QStringLiteral("Pago"), QStringLiteral("Erros"), QStringLiteral("Divergências")},
          negrito);
    for (const Mes& m : a.meses)
        linha({m.nome(), valor(m.receita), valor(m.empenhado), valor(m.liquidado), valor(m.pago), contagem(m.erros()),
               contagem(m.divergencias())},
              texto);
    c.avanca(6);

    // The bars: for each month the four totals side by side, each bar filled with close rules.
    constexpr double Altura = 70, Barra = 4.5;
    Decimal maior;
    for (const Mes& m : a.meses)
        for (const Decimal* v : {&m.receita, &m.empenhado, &m.liquidado, &m.pago})
            maior = std::max(maior, *v);
    // Room for the bars and their labels is reserved before base is taken from y().
    c.reserva(Altura + 14);
    const double base = c.y() + Altura;
    c.traco(0, base, w, base);
    const double passo = w / 12;
    for (size_t i = 0; i < a.meses.size(); ++i) {
        const Mes& m = a.meses[i];
        // Bars are placed by month number, so a missing month leaves its slot empty. The group of
        // four is 4×4.5+3 = 21 wide and is centred in the slot.
        const double x0 = passo * (m.referencia.toInt() - 1) + (passo - 4 * Barra - 3) / 2;
        int k = 0;
        for (const Decimal* v : {&m.receita, &m.empenhado, &m.liquidado, &m.pago}) {
            // A zero maximum or a negative value draws no bar; otherwise the height is
            // proportional, e.g. 500 against a maximum of 1000 gives 35.
            const double altura = maior.zero() || v->negativo() ? 0 : Altura * v->real() / maior.real();
            const double x = x0 + k * (Barra + 1);
            // denser for the first series, sparser for the last: the four tell apart on paper
            const double espaco = 0.25 + 0.25 * k;
            for (double t = x; t <= x + Barra; t += espaco)
                c.traco(t, base - altura, t, base);
            ++k;
        }
    }
    c.avanca(Altura + 1);
    // All twelve month labels are drawn, whether or not the month was delivered.
    for (int mes = 0; mes < 12; ++mes)
        c.texto(passo * mes, passo, QString::fromUtf8(Meses[mes]).left(3), miudo, Alinhamento::Centro);
    c.avanca(documento::alturaLinha(miudo) + 2);
    c.linha({{0, w,
              QStringLiteral("Barras de cada mês, da esquerda para a direita: receita, empenhado, liquidado, pago "
                             "(escala: o maior valor do ano, ")
                  + valor(maior) + QStringLiteral(")."),
              miudo}});
    // Each month left out is listed under the chart with its reason.
    for (const QString& aviso : a.avisos)
        c.linha({{0, w, aviso, miudo}});
    return c.termina();
}

} // namespace ano
