/*
 * Implements the delivery abstraction over three sources: a plain folder, a generation run's
 * folder whose file situations are given, and a zip archive read through libzip. The base class
 * maps a check's file name to the on-disk name and turns the subclass's block reader (`leBlocos`)
 * into either the whole byte content or Windows-1252 decoded lines. Both the folder and the zip
 * report a missing file as `SemRegistros` when another file of the same group and month is
 * present, else `Ausente`. The free functions in `entrega` find deliveries by name pattern: a
 * month's zips or text files, the previous month's delivery, and `localiza`, which resolves a user
 * path to exactly one delivery or an error message.
 */
#include "entrega.h"

#include "app/win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <zip.h>

// Inserts the year and month before the first dot: "NE.DCD" with anoMes_ "202603" gives "NE" +
// "202603" + ".DCD".
QString Entrega::nomeNoDisco(const QString& arquivo) const
{
    const qsizetype ponto = arquivo.indexOf(u'.');
    return arquivo.left(ponto) + anoMes_ + arquivo.mid(ponto);
}

QByteArray Entrega::conteudo(const QString& arquivo) const
{
    QByteArray r;
    // Concatenates every block without decoding, so the result holds the file's bytes unchanged,
    // line ends included, all in memory at once.
    leBlocos(arquivo, [&](QByteArrayView b) { r += b; });
    return r;
}

namespace {

// Cuts a stream of bytes into lines (LF or CR LF), each decoded as it completes.
class Linhas {
public:
    explicit Linhas(const std::function<void(const QString&)>& linha) : linha_(linha) {}

    // Each LF closes a line. If nothing is pending, the line lies wholly in this block and is
    // passed as a view without copying. Otherwise it began in an earlier block, so its tail is
    // appended to resto_ first. The text after the last LF waits in resto_ for the next block.
    // Example: blocks "AB\r\nC" then "D\n" emit "AB", keep "C", then emit "CD".
    void acrescenta(QByteArrayView bloco)
    {
        qsizetype inicio = 0;
        for (qsizetype fim; (fim = bloco.indexOf('\n', inicio)) >= 0; inicio = fim + 1) {
            if (resto_.isEmpty()) {
                entrega(bloco.sliced(inicio, fim - inicio));
            } else {
                resto_ += bloco.sliced(inicio, fim - inicio);
                entrega(resto_);
                resto_.clear();
            }
        }
        // Also covers a CR LF split across blocks: the "\r" waits here and is chopped when the
        // "\n" arrives.
        resto_ += bloco.sliced(inicio);
    }
    // The last line, when the file does not end with a line end.
    void termina()
    {
        // A file ending in a line end leaves resto_ empty, so no extra empty line is reported.
        if (!resto_.isEmpty())
            entrega(resto_);
        resto_.clear();
    }

private:
    // Only one trailing CR is removed; a lone CR inside a line stays in the text.
    void entrega(QByteArrayView l)
    {
        if (l.endsWith('\r'))
            l.chop(1);
        win1252::decodifica(l, texto_);
        linha_(texto_);
    }
    // A reference to the caller's function, so a Linhas must not outlive the function it was
    // given, as in percorre.
    const std::function<void(const QString&)>& linha_;
    QByteArray resto_;
    // The callback receives a reference to this member, so a callback that keeps a line must copy
    // it.
    QString texto_; // one line's room, reused

};

// Size of the reusable read buffer for both folder files and zip entries: 64 KiB.
constexpr qsizetype TamanhoBloco = 64 * 1024;

} // namespace

void Entrega::percorre(const QString& arquivo, const std::function<void(const QString&)>& linha) const
{
    Linhas linhas(linha);
    leBlocos(arquivo, [&](QByteArrayView b) { linhas.acrescenta(b); });
    // Runs only after all blocks were read. If leBlocos throws, this is skipped and any partial
    // last line is dropped.
    linhas.termina();
}

// The month is built into the pattern. A match yields prefix and group, joined and uppercased:
// "ne202603.dcd" gives "NE.DCD". Other months and other names are dropped, and the input order is
// kept.
QStringList Entrega::doMes(const QStringList& nomes) const
{
    // two letters, the year and month, a dot and a three-letter group
    const QRegularExpression sim(QStringLiteral("^([A-Z]{2})") + anoMes_ + QStringLiteral("(\\.[A-Z]{3})$"),
                                 QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QString& n : nomes) {
        const QRegularExpressionMatch m = sim.match(n);
        if (m.hasMatch())
            r << (m.captured(1) + m.captured(2)).toUpper();
    }
    return r;
}

namespace {

// A run removes the files of its groups that have no information: a file missing from a delivery
// that holds other files of its group, the same month, had nothing to report.
bool grupoPresente(const QString& arquivo, const QStringList& doMes)
{
    // The group is the extension with its dot, e.g. ".DCD". The file counts as delivered-empty
    // when any other file of the month shares it.
    const QStringView grupo = QStringView(arquivo).mid(arquivo.indexOf(u'.'));
    return std::any_of(doMes.begin(), doMes.end(), [&](const QString& a) { return a.endsWith(grupo); });
}

// Reads the month's files straight from a folder, listing the folder again on every call that
// needs it.
class EmPasta : public Entrega {
public:
    EmPasta(const QString& pasta, const QString& anoMes) : Entrega(anoMes), pasta_(pasta) {}

    Situacao situacao(const QString& arquivo) const override
    {
        const QFileInfo f(caminho(arquivo));
        // A missing file takes the group rule; an existing file of zero bytes is a file without
        // records.
        if (!f.isFile())
            return grupoPresente(arquivo, arquivos()) ? Situacao::SemRegistros : Situacao::Ausente;
        return f.size() > 0 ? Situacao::ComRegistros : Situacao::SemRegistros;
    }

    // Sorted by on-disk name before the names are reduced to the checks' form.
    QStringList arquivos() const override { return doMes(QDir(pasta_).entryList(QDir::Files, QDir::Name)); }

    void leBlocos(const QString& arquivo, const std::function<void(QByteArrayView)>& bloco) const override
    {
        QFile f(caminho(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            throw ErroLeitura{QStringLiteral("Não foi possível ler ") + QDir::toNativeSeparators(f.fileName())
                              + QStringLiteral(": ") + f.errorString()};
        QByteArray lido(TamanhoBloco, Qt::Uninitialized);
        // read returns 0 at the end and -1 on failure, ending the loop. Each view points into the
        // reused buffer and is valid only during the callback.
        for (qint64 n; (n = f.read(lido.data(), lido.size())) > 0;)
            bloco(QByteArrayView(lido.constData(), n));
        // Checked after the loop, so a failure midway throws after the earlier blocks were already
        // delivered.
        if (f.error() != QFileDevice::NoError)
            throw ErroLeitura{QStringLiteral("Não foi possível ler ") + QDir::toNativeSeparators(f.fileName())
                              + QStringLiteral(": ") + f.errorString()};
    }

    QString origem() const override { return QDir::toNativeSeparators(pasta_); }

protected:
    // The name as the run writes it, else the same name in another case.
    QString caminho(const QString& arquivo) const
    {
        const QString nome = nomeNoDisco(arquivo);
        const QDir pasta(pasta_);
        // The exact name is tried first; when absent, the case-insensitive filter finds e.g.
        // "ne202603.dcd". With neither, the exact path is returned, so isFile and open fail on it.
        if (pasta.exists(nome))
            return pasta.filePath(nome);
        const QStringList mesmoNome = pasta.entryList({nome}, QDir::Files); // name filters ignore case
        return pasta.filePath(mesmoNome.isEmpty() ? nome : mesmoNome.first());
    }

private:
    QString pasta_;
};

// Situations come from the run, not the disk, while reading still goes to the folder through
// EmPasta.
class DaGeracao : public EmPasta {
public:
    DaGeracao(const QString& pasta, const QString& anoMes, const QHash<QString, Situacao>& situacoes)
        : EmPasta(pasta, anoMes), situacoes_(situacoes)
    {
    }
    Situacao situacao(const QString& arquivo) const override
    {
        // Keys are looked up uppercased, so the hash must hold uppercase names. A file on disk but
        // not in the hash is Ausente.
        return situacoes_.value(arquivo.toUpper(), Situacao::Ausente);
    }
    QStringList arquivos() const override
    {
        QStringList r;
        for (auto it = situacoes_.cbegin(); it != situacoes_.cend(); ++it) {
            // Only files with records are listed; files the run marked empty are left out. QHash
            // order is arbitrary, hence the sort.
            if (it.value() == Situacao::ComRegistros)
                r << it.key();
        }
        r.sort();
        return r;
    }

private:
    QHash<QString, Situacao> situacoes_;
};

QString erroZip(zip_t* z)
{
    return QString::fromLocal8Bit(zip_strerror(z));
}

// Opens the archive once, read-only, and keeps the handle until destruction. Copying is deleted
// because each copy's destructor would discard the same handle.
class EmZip : public Entrega {
public:
    EmZip(const QString& caminho, const QString& anoMes) : Entrega(anoMes), caminho_(caminho)
    {
        int codigo = 0;
        z_ = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &codigo);
        if (!z_) {
            // zip_open reports only an error code, so it is turned into text through a zip_error_t
            // that is released right after.
            zip_error_t e;
            zip_error_init_with_code(&e, codigo);
            const QString motivo = QString::fromLocal8Bit(zip_error_strerror(&e));
            zip_error_fini(&e);
            throw ErroLeitura{QStringLiteral("Não foi possível abrir ") + QDir::toNativeSeparators(caminho)
                              + QStringLiteral(": ") + motivo};
        }
    }
    ~EmZip() override { zip_discard(z_); }
    EmZip(const EmZip&) = delete;
    EmZip& operator=(const EmZip&) = delete;

    Situacao situacao(const QString& arquivo) const override
    {
        zip_stat_t s;
        const zip_int64_t i = indice(arquivo);
        // A name not found, or an entry whose stat fails, falls back to the same group rule as a
        // folder. s.size is the uncompressed size.
        if (i < 0 || zip_stat_index(z_, zip_uint64_t(i), 0, &s) != 0)
            return grupoPresente(arquivo, arquivos()) ? Situacao::SemRegistros : Situacao::Ausente;
        return s.size > 0 ? Situacao::ComRegistros : Situacao::SemRegistros;
    }

    QStringList arquivos() const override
    {
        QStringList nomes;
        for (zip_int64_t n = 0, total = zip_get_num_entries(z_, 0); n < total; ++n)
            nomes << QFileInfo(QString::fromUtf8(zip_get_name(z_, zip_uint64_t(n), 0))).fileName();
        nomes.sort();
        return doMes(nomes);
    }

    void leBlocos(const QString& arquivo, const std::function<void(QByteArrayView)>& bloco) const override
    {
        const zip_int64_t i = indice(arquivo);
        // A name not found gives -1 and skips opening, so both cases throw with the archive's last
        // error.
        zip_file_t* f = i < 0 ? nullptr : zip_fopen_index(z_, zip_uint64_t(i), 0);
        if (!f)
            throw ErroLeitura{QStringLiteral("Não foi possível ler ") + nomeNoDisco(arquivo) + QStringLiteral(" em ")
                              + origem() + QStringLiteral(": ") + erroZip(z_)};
        QByteArray lido(TamanhoBloco, Qt::Uninitialized);
        zip_int64_t n;
        while ((n = zip_fread(f, lido.data(), zip_uint64_t(lido.size()))) > 0)
            bloco(QByteArrayView(lido.constData(), qsizetype(n)));
        // The error text is taken before zip_fclose because the error belongs to the file handle
        // that fclose releases.
        const QString erro = n < 0 ? QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(f))) : QString();
        zip_fclose(f);
        if (n < 0)
            throw ErroLeitura{QStringLiteral("Não foi possível ler ") + nomeNoDisco(arquivo) + QStringLiteral(" em ")
                              + origem() + QStringLiteral(": ") + erro};
    }

    QString origem() const override { return QDir::toNativeSeparators(caminho_); }

private:
    // Entries are found by name alone, whatever folder the archive keeps them in.
    zip_int64_t indice(const QString& arquivo) const
    {
        const QByteArray nome = nomeNoDisco(arquivo).toUtf8();
        // ZIP_FL_NOCASE ignores case and ZIP_FL_NODIR ignores the folder part of entry names; -1
        // when no entry matches.
        return zip_name_locate(z_, nome.constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    }

    QString caminho_;
    zip_t* z_ = nullptr;
};

// Compiled once and shared. Captures: 1 municipality, 2 year, 3 month, 4 letter, 5 entity;
// "057202603P000001.zip" gives 057, 2026, 03, P, 000001.
const QRegularExpression& padraoLote()
{
    // municipality (3), year (4), month (2), responsibility letter, entity (6)
    static const QRegularExpression r(QStringLiteral("^(\\d{3})(\\d{4})(\\d{2})([A-Z])(\\d{6})\\.zip$"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

} // namespace

namespace entrega {

std::unique_ptr<Entrega> emPasta(const QString& pasta, const QString& anoMes)
{
    return std::make_unique<EmPasta>(pasta, anoMes);
}

std::unique_ptr<Entrega> daGeracao(const QString& pasta, const QString& anoMes,
                                   const QHash<QString, Entrega::Situacao>& situacoes)
{
    return std::make_unique<DaGeracao>(pasta, anoMes, situacoes);
}

std::unique_ptr<Entrega> emZip(const QString& zip, const QString& anoMes)
{
    return std::make_unique<EmZip>(zip, anoMes);
}

QStringList zipsDoMes(const QString& pasta, const QString& anoMes)
{
    QStringList r;
    for (const QString& nome : QDir(pasta).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = padraoLote().match(nome);
        // Year and month are joined before comparing, so "2026" + "03" must equal anoMes "202603".
        // Full paths are returned.
        if (m.hasMatch() && m.captured(2) + m.captured(3) == anoMes)
            r << QDir(pasta).filePath(nome);
    }
    return r;
}

bool temArquivosDoMes(const QString& pasta, const QString& anoMes)
{
    // A SIM file: two letters, the year and month, a dot and a three-letter group.
    const QRegularExpression padrao(QStringLiteral("^[A-Z]{2}") + anoMes + QStringLiteral("\\.[A-Z]{3}$"),
                                    QRegularExpression::CaseInsensitiveOption);
    const QStringList nomes = QDir(pasta).entryList(QDir::Files);
    return std::any_of(nomes.begin(), nomes.end(), [&](const QString& n) { return padrao.match(n).hasMatch(); });
}

// Replaces the two month characters after the first seven: "057202603P000001" with "02" gives
// "057202602P000001".
QString loteDoMes(const QString& nomeLote, const QString& mes)
{
    // municipality (3) and year (4) come before the month
    return nomeLote.left(7) + mes + nomeLote.mid(9);
}

QString mesAnterior(const QString& anoMes)
{
    // January has no previous month within the year, so the search never crosses into the prior
    // year.
    if (anoMes.endsWith(QStringLiteral("01")))
        return {};
    const int mes = anoMes.mid(4, 2).toInt() - 1;
    // "202603" gives month 2, padded to "202602".
    return anoMes.left(4) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<Entrega> anteriorNaPasta(const QString& pasta, const QString& anoMes, const QString& nomeLote)
{
    const QString anterior = mesAnterior(anoMes);
    if (anterior.isEmpty())
        return nullptr;
    const QString doLote = QDir(pasta).filePath(loteDoMes(nomeLote, anterior.right(2)) + QStringLiteral(".zip"));
    // An empty nomeLote skips the same-lot zip, since its computed name would be meaningless.
    if (!nomeLote.isEmpty() && QFileInfo(doLote).isFile())
        return emZip(doLote, anterior);
    if (temArquivosDoMes(pasta, anterior))
        return emPasta(pasta, anterior);
    const QStringList zips = zipsDoMes(pasta, anterior);
    // With several zips of that month and no lot to choose by, nothing is returned rather than
    // guessing.
    return zips.size() == 1 ? emZip(zips.first(), anterior) : nullptr;
}

namespace {
// The year of a SIM text file or delivery zip of month `mes` in `nome`, or empty.
QString anoDoArquivo(const QString& nome, const QString& mes)
{
    static const QRegularExpression texto(QStringLiteral("^[A-Z]{2}(\\d{4})(\\d{2})\\.[A-Z]{3}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch m = texto.match(nome);
    // A text-file name of another month returns empty here without trying the zip pattern.
    if (m.hasMatch())
        return m.captured(2) == mes ? m.captured(1) : QString();
    m = padraoLote().match(nome);
    return m.hasMatch() && m.captured(3) == mes ? m.captured(2) : QString();
}

bool daEntidade(const QString& zip, const QString& entidade)
{
    if (entidade.isEmpty())
        return true;
    const QRegularExpressionMatch m = padraoLote().match(QFileInfo(zip).fileName());
    // Entities compare as numbers, so "1" matches "000001". A name outside the lot pattern is
    // rejected whenever an entity is asked for.
    return m.hasMatch() && m.captured(5).toLongLong() == entidade.toLongLong();
}
} // namespace

std::optional<Localizada> localiza(const QString& caminho, const QString& mes, const QString& exercicio,
                                   const QString& entidade, QString* erro)
{
    const QFileInfo info(caminho);
    const QString nativo = QDir::toNativeSeparators(caminho);
    // erro must point to a string; every failing path writes through it.
    if (info.isFile()) {
        const QRegularExpressionMatch m = padraoLote().match(info.fileName());
        QString ano = exercicio;
        if (m.hasMatch()) {
            // A lot name fixes month and year and must agree with them; a zip with another name
            // needs the year from exercicio, and its lote comes back empty.
            if (m.captured(3) != mes || (!exercicio.isEmpty() && m.captured(2) != exercicio)) {
                *erro = nativo + QStringLiteral(" é a entrega de ") + m.captured(3) + u'/' + m.captured(2)
                        + QStringLiteral(", não da referência pedida.");
                return std::nullopt;
            }
            ano = m.captured(2);
        } else if (ano.isEmpty()) {
            *erro = QStringLiteral("O nome de ") + nativo
                    + QStringLiteral(" não diz o exercício da entrega: informe --exercicio.");
            return std::nullopt;
        }
        return Localizada{emZip(caminho, ano + mes), info.absolutePath(),
                          m.hasMatch() ? info.completeBaseName() : QString()};
    }
    if (!info.isDir()) {
        *erro = nativo + QStringLiteral(" não existe.");
        return std::nullopt;
    }
    // The folder itself, then its PAAAA folders: where each year of the month is.
    QStringList pastas = {info.absoluteFilePath()};
    const QDir base(caminho);
    for (const QString& p : base.entryList({QStringLiteral("P????")}, QDir::Dirs, QDir::Name))
        pastas << base.filePath(p);
    QStringList encontradas; // "pasta|ano"
    for (const QString& p : pastas) {
        for (const QString& nome : QDir(p).entryList(QDir::Files)) {
            const QString ano = anoDoArquivo(nome, mes);
            const QString chave = p + u'|' + ano;
            // Each distinct folder and year pair is kept once, however many files share it. The
            // same month in P2025 and P2026 gives two pairs and the error below.
            if (!ano.isEmpty() && (exercicio.isEmpty() || ano == exercicio) && !encontradas.contains(chave))
                encontradas << chave;
        }
    }
    if (encontradas.isEmpty()) {
        *erro = QStringLiteral("Nenhum arquivo nem zip da referência ") + mes + QStringLiteral(" em ") + nativo + u'.';
        return std::nullopt;
    }
    if (encontradas.size() > 1) {
        *erro = QStringLiteral("Há entregas da referência ") + mes + QStringLiteral(" de mais de um exercício em ")
                + nativo + QStringLiteral(": informe --exercicio.");
        return std::nullopt;
    }
    // The key is split back at the first '|' into folder and year.
    const QString pasta = encontradas.first().section(u'|', 0, 0);
    const QString anoMes = encontradas.first().section(u'|', 1) + mes;
    QStringList zips = zipsDoMes(pasta, anoMes);
    zips.removeIf([&](const QString& z) { return !daEntidade(z, entidade); });
    const auto doZip = [&](const QString& zip) {
        return Localizada{emZip(zip, anoMes), pasta, QFileInfo(zip).completeBaseName()};
    };
    // An entity chosen by the user with exactly one zip wins over text files; otherwise text files
    // win over zips, then a single zip is used.
    if (!entidade.isEmpty() && zips.size() == 1)
        return doZip(zips.first());
    if (temArquivosDoMes(pasta, anoMes))
        return Localizada{emPasta(pasta, anoMes), pasta, QString()};
    if (zips.size() == 1)
        return doZip(zips.first());
    // Reached when there are no text files and no zip is left after the entity filter.
    if (zips.isEmpty()) {
        *erro = QStringLiteral("Nenhuma entrega da entidade ") + entidade + QStringLiteral(" na referência ") + mes
                + QStringLiteral(" em ") + QDir::toNativeSeparators(pasta) + u'.';
        return std::nullopt;
    }
    QStringList nomes;
    for (const QString& z : zips)
        nomes << QFileInfo(z).fileName();
    *erro = QStringLiteral("Há mais de uma entrega da referência ") + mes + QStringLiteral(" em ")
            + QDir::toNativeSeparators(pasta) + QStringLiteral(" (") + nomes.join(QStringLiteral(", "))
            + QStringLiteral("): informe --entidade.");
    return std::nullopt;
}

} // namespace entrega
