#include "arquivosim.h"

#include "app/win1252.h"
#include "formatadores.h"
#include "plataforma/errosistema.h"

#include <algorithm>
#include <optional>

namespace {
// The files' alphabet is printable ASCII: the text formatters keep a narrower one, and fields
// written as the database holds them are held to this.
bool foraDoAlfabeto(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() > 0x7e;
}

// What a character outside the alphabet becomes: an accented letter its plain letter, a control
// character a blank inside quotes (words a tab parted stay apart), anything else nothing.
std::optional<QChar> noAlfabeto(QChar c, bool entreAspas)
{
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
        return entreAspas ? std::optional<QChar>(u' ') : std::nullopt;
    const QChar simples = TiraAcentos(QString(c)).front();
    return foraDoAlfabeto(simples) ? std::nullopt : std::optional<QChar>(simples);
}
} // namespace

std::vector<int> limpaCamposDoRegistro(QStringList& campos, const QString& separador)
{
    std::vector<int> limpos;
    const bool umSo = separador.size() == 1; // the usual comma, compared without a search
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const QString& lido = std::as_const(campos)[i];
        const bool entreAspas = lido.size() >= 2 && lido.startsWith(u'"') && lido.endsWith(u'"');
        const auto separa = [&](QChar c) {
            return c == u'"' || (!entreAspas && (umSo ? c == separador.front() : separador.contains(c)));
        };
        // Almost every field is clean: look before copying anything.
        const QStringView miolo = entreAspas ? QStringView(lido).sliced(1, lido.size() - 2) : QStringView(lido);
        if (std::none_of(miolo.begin(), miolo.end(), [&](QChar c) { return separa(c) || foraDoAlfabeto(c); }))
            continue;
        QString limpo;
        limpo.reserve(miolo.size());
        for (const QChar c : miolo) {
            if (separa(c)) {
                if (entreAspas)
                    limpo += u' ';
            } else if (!foraDoAlfabeto(c)) {
                limpo += c;
            } else if (const std::optional<QChar> troca = noAlfabeto(c, entreAspas)) {
                limpo += *troca;
            }
        }
        campos[i] = entreAspas ? u'"' + limpo + u'"' : limpo.trimmed();
        limpos.push_back(int(i) + 1);
    }
    return limpos;
}

ArquivoSim::ArquivoSim(const QString& caminho) : caminho_(caminho), f_(caminho)
{
    QFile::remove(caminho);
    plataforma::esqueceErro();
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                              .arg(caminho, plataforma::motivoDaFalha(f_.errorString())));
}

void ArquivoSim::escreveCampos(const QStringList& campos, QStringView separador)
{
    for (qsizetype i = 0; i < campos.size(); ++i) {
        if (i > 0)
            win1252::acrescenta(pendente_, separador);
        win1252::acrescenta(pendente_, campos[i]);
    }
    pendente_.append("\r\n", 2);
    fins_.push_back(pendente_.size());
    if (pendente_.size() >= Bloco)
        descarrega();
}

void ArquivoSim::descarrega()
{
    if (pendente_.isEmpty())
        return;
    const qint64 antes = f_.pos();
    plataforma::esqueceErro();
    const bool inteiro = f_.write(pendente_) == pendente_.size();
    const QString causa = inteiro ? QString() : plataforma::motivoDaFalha(f_.errorString());
    // On failure the file keeps the complete lines that reached it, and nothing of the next.
    const qint64 chegaram = inteiro ? pendente_.size() : std::max<qint64>(0, f_.size() - antes);
    const auto completas = std::upper_bound(fins_.begin(), fins_.end(), chegaram) - fins_.begin();
    if (!inteiro) {
        const qint64 fim = antes + (completas > 0 ? fins_[completas - 1] : 0);
        f_.resize(fim);
        f_.seek(fim);
    }
    gravadas_ += int(completas);
    pendente_.resize(0); // keeps its capacity for the next block
    fins_.clear();
    if (!inteiro)
        throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(caminho_, causa));
}

void ArquivoSim::fecha()
{
    if (!f_.isOpen())
        return;
    try {
        descarrega();
    } catch (const ErroArquivo&) {
        f_.close();
        throw;
    }
    f_.close();
}

void ArquivoSim::abandona()
{
    pendente_.resize(0);
    fins_.clear();
    f_.close();
}
