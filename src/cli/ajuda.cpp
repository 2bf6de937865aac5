/*
 * Builds the help of the command-line program as data and renders it in two forms. doPrograma and
 * doComando fill a Documento of titled sections holding paragraphs and term/text entries.
 * comoTexto lays it out for the terminal in 79 columns, and paginaManual writes the same sections
 * as a troff manual page with one subsection per command. The options shown come from opcoesDe, so
 * the help lists exactly what preparaLinha registers with the parser.
 */
#include "ajuda.h"

#include <algorithm>

namespace ajuda {

namespace {

// Width of the terminal text, shared by every wrapped line below.
const int Largura = 79;

// `texto` in lines of at most `largura` characters, broken at its spaces.
QStringList quebra(const QString& texto, int largura)
{
    QStringList linhas;
    QString atual;
    // Runs of spaces collapse to one. A word longer than largura stands alone on its line and
    // overflows it.
    for (const QString& palavra : texto.split(u' ', Qt::SkipEmptyParts)) {
        // With largura 10, "abc def ghi" gives "abc def" (7 characters), then "ghi", because 7 + 1
        // + 3 exceeds 10.
        if (!atual.isEmpty() && atual.size() + 1 + palavra.size() > largura) {
            linhas << atual;
            atual.clear();
        }
        atual += (atual.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
    }
    if (!atual.isEmpty())
        linhas << atual;
    return linhas;
}

QString paragrafo(const QString& texto, int recuo)
{
    QString r;
    // recuo is subtracted from the width, so indented text still ends by column 79.
    for (const QString& l : quebra(texto, Largura - recuo))
        r += QString(recuo, u' ') + l + u'\n';
    return r;
}

QString termoCompleto(const Verbete& v)
{
    return v.valor.isEmpty() ? v.termo : v.termo + u' ' + v.valor;
}

// A term wider than the line, a command line, broken before its options (an option stays with its
// value) with the shell's continuation.
QStringList linhasDoTermo(const QString& termo)
{
    const int recuo = 2, continuacao = 6;
    // A term that fits with its two-space indent takes one line.
    if (recuo + termo.size() <= Largura)
        return {QString(recuo, u' ') + termo};
    // Each non-option word is joined to the word before it with a no-break space. quebra splits
    // only at ordinary spaces, so an option stays with its value. The no-break spaces turn back
    // into spaces once the lines are built.
    const QChar Inseparavel(0xA0);
    QString unidades;
    for (const QString& palavra : termo.split(u' ', Qt::SkipEmptyParts))
        unidades += (unidades.isEmpty() ? QString() : palavra.startsWith(u'-') ? QStringLiteral(" ") : QString(Inseparavel)) + palavra;
    QStringList linhas;
    // The width leaves room for the six-space continuation indent and the trailing " \".
    for (const QString& l : quebra(unidades, Largura - continuacao - 2))
        linhas << QString(linhas.isEmpty() ? recuo : continuacao, u' ') + QString(l).replace(Inseparavel, u' ');
    // Every line but the last ends in a backslash, so the shell reads the lines as one command.
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        linhas[i] += QStringLiteral(" \\");
    return linhas;
}

// Terms in a column beside their texts; where a term is too wide for a column, every text of the
// list goes under its term.
QString verbetes(const QList<Verbete>& lista)
{
    // One column serves the whole list, fixed by its widest term.
    const int MaisLargo = 24;
    int coluna = 0;
    for (const Verbete& v : lista)
        coluna = std::max<int>(coluna, termoCompleto(v).size());
    const bool aoLado = coluna <= MaisLargo;
    // Texts sit four spaces after the widest term, or six spaces in from the margin under the
    // term. With a widest term of 20, texts start at column 24; with a widest of 30, every text
    // goes under its term at column 6.
    coluna = aoLado ? coluna + 4 : 6;
    QString r;
    for (const Verbete& v : lista) {
        QStringList texto = quebra(v.texto, Largura - coluna);
        const QStringList termo = linhasDoTermo(termoCompleto(v));
        // An entry without text prints its term alone.
        if (aoLado && !texto.isEmpty())
            r += termo.front().leftJustified(coluna) + texto.takeFirst() + u'\n';
        else
            r += termo.join(u'\n') + u'\n';
        for (const QString& l : texto)
            r += QString(coluna, u' ') + l + u'\n';
    }
    return r;
}

Verbete verbeteDaOpcao(const QCommandLineOption& o)
{
    // A flag has an empty valueName, so termoCompleto shows only its names.
    return {nomesDaOpcao(o), o.valueName(), o.description()};
}

QString uso(const QString& comando)
{
    return Programa + u' ' + comando + QStringLiteral(" [opções]");
}

// The manual page's markup for plain text: its escape character, minus signs that copy as the
// hyphen a shell expects, a line that would start a request, and any letter outside ASCII named by
// its code point so that no reader depends on the page's encoding.
QString troff(const QString& texto)
{
    QString r;
    for (const QChar c : texto) {
        // A character above 0x7E, e.g. ç (U+00E7), is written as \[u00E7]: upper-case hex padded
        // to four digits.
        if (c == u'\\')
            r += QStringLiteral("\\e");
        else if (c == u'-')
            r += QStringLiteral("\\-");
        else if (c.unicode() > 0x7E)
            r += QStringLiteral("\\[u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u']';
        else
            r += c;
    }
    // A leading dot or apostrophe would be read as a request. The zero-width \& placed before it
    // prevents that.
    if (r.startsWith(u'.') || r.startsWith(u'\''))
        r.prepend(QStringLiteral("\\&"));
    return r;
}

QString troffSecao(const Secao& s, bool subtitulo)
{
    QString r;
    if (!s.titulo.isEmpty())
        r += subtitulo ? QStringLiteral(".PP\n.B \"%1:\"\n").arg(troff(s.titulo))
                       : QStringLiteral(".SH \"%1\"\n").arg(troff(s.titulo.toUpper()));
    for (const QString& p : s.paragrafos)
        r += QStringLiteral(".PP\n") + troff(p) + u'\n';
    for (const Verbete& v : s.verbetes) {
        // Each entry is a .TP item: the term in bold, the value in italics, and the text as its
        // indented body.
        r += QStringLiteral(".TP\n\\fB") + troff(v.termo) + QStringLiteral("\\fR");
        if (!v.valor.isEmpty())
            r += QStringLiteral(" \\fI") + troff(v.valor) + QStringLiteral("\\fR");
        r += u'\n' + troff(v.texto) + u'\n';
    }
    return r;
}

} // namespace

QCommandLineOption opcaoAjuda()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Mostra esta ajuda."));
}

QList<QCommandLineOption> opcoesDe(const Comando& c)
{
    // The order is fixed: the folder option when the command uses one, then the command's own
    // options, then help.
    return (c.usaPasta() ? QList<QCommandLineOption>{cli::opcaoPasta()} : QList<QCommandLineOption>()) + c.opcoes()
           + QList<QCommandLineOption>{opcaoAjuda()};
}

void preparaLinha(QCommandLineParser& linha, const Comando& c)
{
    linha.addOptions(opcoesDe(c));
}

QString nomesDaOpcao(const QCommandLineOption& o)
{
    QStringList nomes;
    for (const QString& n : o.names())
        nomes << (n.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + n;
    return nomes.join(QStringLiteral(", "));
}

QString linhaDoExemplo(const QString& inicio, const Exemplo& e)
{
    QString r = inicio;
    for (const QString& a : e.argumentos) {
        // An argument made only of ASCII letters, digits and these characters is printed bare. Any
        // other argument, including an empty one, is single-quoted. Each inner quote becomes '\'',
        // which closes, escapes and reopens the quote, so it's is printed as 'it'\''s'.
        static const QString Seguros = QStringLiteral("-_./,:=+@%");
        const bool seguro = !a.isEmpty() && std::all_of(a.begin(), a.end(), [](QChar c) {
            return (c.unicode() < 0x80 && c.isLetterOrNumber()) || Seguros.contains(c);
        });
        r += u' ' + (seguro ? a : u'\'' + QString(a).replace(u'\'', QStringLiteral("'\\''")) + u'\'');
    }
    return r;
}

QList<Exemplo> exemplosDoPrograma()
{
    return {
        {{QStringLiteral("demo"), QStringLiteral("--pasta"), QStringLiteral("/tmp/demo")},
         QStringLiteral("Cria uma instalação de demonstração em /tmp/demo.")},
        {{QStringLiteral("gerar"), QStringLiteral("--pasta"), QStringLiteral("/tmp/demo"), QStringLiteral("--referencia"),
          QStringLiteral("03"), QStringLiteral("--responsabilidade"), QStringLiteral("PR"), QStringLiteral("--municipio"),
          QStringLiteral("57"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"),
          QStringLiteral("/tmp/demo/saida")},
         QStringLiteral("Gera nela a entrega de março da prefeitura, com os problemas de dados da demonstração no "
                        "log de erros.")},
        {{QStringLiteral("gerar"), QStringLiteral("--help")}, QStringLiteral("Mostra as opções do comando gerar.")},
    };
}

Documento doPrograma(const std::vector<std::unique_ptr<Comando>>& lista)
{
    Documento d;
    d.uso = Programa + QStringLiteral(" <comando> [opções]");
    d.secoes << Secao{{},
                      {QStringLiteral("O rered sem janelas: gera os arquivos do SIM que o município envia ao TCM-CE a "
                                      "partir do banco de dados da contabilidade (Firebird), confere cada campo e "
                                      "lista cada problema com a sua correção, grava o ofício, as etiquetas e o "
                                      "relatório de erros em PDF e compacta a entrega; cria instalações de "
                                      "demonstração e importa os arquivos da folha de pagamento."),
                       QStringLiteral("Cada comando trabalha na pasta do programa, onde fica o Torv.ini do sistema "
                                      "contábil: a da opção --pasta, senão a da variável RERED_PASTA, senão a pasta "
                                      "do executável. \"rered-cli <comando> --help\" mostra as opções, os status de "
                                      "saída e exemplos de cada comando.")},
                      {}};
    Secao comandos{SecaoComandos, {}, {}};
    // Commands follow the order of lista. paginaManual replaces this section with full subsections
    // for each command.
    for (const auto& c : lista)
        comandos.verbetes << Verbete{c->nome(), {}, c->descricao()};
    d.secoes << comandos;
    d.secoes << Secao{QStringLiteral("Opções"),
                      {},
                      {verbeteDaOpcao(opcaoAjuda()),
                       {QStringLiteral("--version"), {}, QStringLiteral("Mostra a versão do programa.")}}};
    d.secoes << Secao{
        QStringLiteral("Ambiente"),
        {},
        {{QStringLiteral("RERED_PASTA"), {}, QStringLiteral("Pasta do programa, quando --pasta não é dada.")},
         {QStringLiteral("RERED_SENHA"), {},
          QStringLiteral("Senha do banco de dados. Sem ela vale a chave Senha da seção RERED do TCMCEPARAM.ini do "
                         "ano, senão a senha combinada com o sistema contábil. Nunca aparece em mensagens.")},
         {QStringLiteral("FIREBIRD"), {},
          QStringLiteral("Pasta raiz do Firebird para o motor embutido. Sem ela, o programa monta uma raiz própria "
                         "em ~/.cache/rered: a do Firebird instalado, com limites menores de memória.")},
         {QStringLiteral("ISC_USER, ISC_PASSWORD"), {},
          QStringLiteral("Usuário e senha do dono do banco que \"demo --servidor\" cria no servidor.")}}};
    d.secoes << Secao{
        QStringLiteral("Arquivos"),
        {},
        {{QStringLiteral("Torv.ini"), {},
          QStringLiteral("Na pasta do programa: o exercício (ano), a pasta dos bancos (Caminho_Base_Dados) e, numa "
                         "instalação em servidor, o servidor (Servidor) e a pasta compartilhada "
                         "(Diretorio_Servidor).")},
         {QStringLiteral("ARQAAAA/TCMCEPARAM.ini"), {},
          QStringLiteral("Na pasta de dados do ano: os últimos parâmetros da geração, que gerar usa quando uma "
                         "opção é omitida, e a senha do banco.")}}};
    d.secoes << Secao{QStringLiteral("Status de saída"),
                      {QStringLiteral("Cada comando diz os seus na própria ajuda.")},
                      {{QStringLiteral("0"), {}, QStringLiteral("O trabalho foi feito.")},
                       {QStringLiteral("1"), {},
                        QStringLiteral("O trabalho terminou, mas com problemas registrados (erros no log da "
                                       "geração, um arquivo da folha recusado) ou foi cancelado.")},
                       {QStringLiteral("2"), {},
                        QStringLiteral("O pedido foi recusado ou o trabalho falhou; a mensagem diz por quê.")}}};
    Secao exemplos{QStringLiteral("Exemplos"), {}, {}};
    for (const Exemplo& e : exemplosDoPrograma())
        exemplos.verbetes << Verbete{linhaDoExemplo(Programa, e), {}, e.explicacao};
    d.secoes << exemplos;
    return d;
}

Documento doComando(const Comando& c)
{
    Documento d;
    d.uso = uso(c.nome());
    Secao descricao{{}, {c.descricao()}, {}};
    // Paragraphs of detalhes are separated by blank lines. simplified flattens each one's line
    // breaks so quebra can refill it.
    for (const QString& p : c.detalhes().split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        descricao.paragrafos << p.simplified();
    d.secoes << descricao;

    Secao opcoes{QStringLiteral("Opções"), {}, {}};
    for (const QCommandLineOption& o : opcoesDe(c))
        opcoes.verbetes << verbeteDaOpcao(o);
    d.secoes << opcoes;

    Secao status{QStringLiteral("Status de saída"), {}, {}};
    for (const StatusSaida& s : c.statusSaida())
        status.verbetes << Verbete{QString::number(s.status), {}, s.quando};
    d.secoes << status;

    const QList<Exemplo> lista = c.exemplos();
    // The title is singular when the command has exactly one example.
    Secao exemplos{lista.size() == 1 ? QStringLiteral("Exemplo") : QStringLiteral("Exemplos"), {}, {}};
    for (const Exemplo& e : lista)
        exemplos.verbetes << Verbete{linhaDoExemplo(Programa + u' ' + c.nome(), e), {}, e.explicacao};
    d.secoes << exemplos;
    return d;
}

QString comoTexto(const Documento& d)
{
    QString r = QStringLiteral("Uso: ") + d.uso + u'\n';
    for (const Secao& s : d.secoes) {
        r += u'\n';
        if (!s.titulo.isEmpty())
            r += s.titulo + QStringLiteral(":\n");
        // Paragraphs under a title are indented two spaces and untitled ones are not. A blank line
        // separates consecutive paragraphs.
        for (int i = 0; i < s.paragrafos.size(); ++i)
            r += (i > 0 ? QStringLiteral("\n") : QString()) + paragrafo(s.paragrafos[i], s.titulo.isEmpty() ? 0 : 2);
        r += verbetes(s.verbetes);
    }
    return r;
}

QString paginaManual(const std::vector<std::unique_ptr<Comando>>& lista, const QString& versao)
{
    const Documento programa = doPrograma(lista);
    // The .TH arguments are the title, section 1, an empty date, then the source and the manual's
    // name.
    QString r = QStringLiteral(".TH RERED\\-CLI 1 \"\" \"rered %1\" \"%2\"\n").arg(troff(versao), troff(QStringLiteral("Comandos do usuário")));
    r += QStringLiteral(".nh\n.ad l\n"); // Portuguese words with English hyphenation patterns read badly
    r += QStringLiteral(".SH NOME\nrered\\-cli \\- %1\n").arg(troff(QStringLiteral("os arquivos do SIM do TCM-CE, sem janelas")));
    r += QStringLiteral(".SH SINOPSE\n.B rered\\-cli\n.I comando\n[\\fI%1\\fR]\n.br\n.B rered\\-cli\n\\-\\-help | \\-\\-version\n")
             .arg(troff(QStringLiteral("opções")));
    for (const Secao& s : programa.secoes) {
        // The untitled section becomes the description. The commands section is rebuilt from
        // doComando for each command, with the usage line as its .SS heading and its sections as
        // run-in labels.
        if (s.titulo.isEmpty()) {
            r += QStringLiteral(".SH \"%1\"\n").arg(troff(QStringLiteral("DESCRIÇÃO"))) + troffSecao(s, false);
        } else if (s.titulo == SecaoComandos) {
            r += QStringLiteral(".SH \"%1\"\n").arg(troff(SecaoComandos.toUpper()));
            for (const auto& c : lista) {
                const Documento d = doComando(*c);
                r += QStringLiteral(".SS \"%1\"\n").arg(troff(d.uso));
                for (const Secao& sc : d.secoes)
                    r += troffSecao(sc, true);
            }
        } else {
            r += troffSecao(s, false);
        }
    }
    r += QStringLiteral(".SH \"%1\"\n").arg(troff(QStringLiteral("VEJA TAMBÉM")));
    r += QStringLiteral(".PP\n\\fBrered\\fR \\- ") + troff(QStringLiteral("o programa de mesa, com as mesmas gerações e os cadastros (rered --help)."))
         + u'\n';
    return r;
}

} // namespace ajuda
