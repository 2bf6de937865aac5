#pragma once
// A delivery as the checks find it: the SIM files of one month, in an output folder or inside the
// delivery's zip. The checks name a file by prefix and extension ("NE.DCD"); on disk its name
// carries the year and month ("NE202603.DCD"). Files are read a line at a time, never whole.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct ErroLeitura {
    QString mensagem;
};

class Entrega {
public:
    enum class Situacao {
        Ausente,      // not part of the delivery
        SemRegistros, // part of it, with no record (a file without information)
        ComRegistros,
    };

    explicit Entrega(const QString& anoMes) : anoMes_(anoMes) {}
    virtual ~Entrega() = default;

    // The month delivered, yyyymm.
    const QString& anoMes() const { return anoMes_; }
    // "03/2026"
    QString mesAno() const { return anoMes_.mid(4, 2) + u'/' + anoMes_.left(4); }
    // "NE.DCD" as the delivery names it on disk: "NE202603.DCD".
    QString nomeNoDisco(const QString& arquivo) const;

    virtual Situacao situacao(const QString& arquivo) const = 0;
    // The SIM files of the month in the delivery ("NE.DCD"), by name.
    virtual QStringList arquivos() const = 0;
    // Where the files are, for messages: the folder or the zip.
    virtual QString origem() const = 0;

    // Each line of the file, decoded from Windows-1252, without its line end. ErroLeitura when the
    // file cannot be read.
    void percorre(const QString& arquivo, const std::function<void(const QString& linha)>& linha) const;
    // The whole file as it was written (to check its bytes).
    QByteArray conteudo(const QString& arquivo) const;

protected:
    // The names of SIM files of the month among `nomes` (on disk: "NE202603.DCD"), as the checks
    // name them ("NE.DCD").
    QStringList doMes(const QStringList& nomes) const;
    // The file's bytes a block at a time. ErroLeitura when it cannot be read.
    virtual void leBlocos(const QString& arquivo, const std::function<void(QByteArrayView bloco)>& bloco) const = 0;

private:
    QString anoMes_;
};

namespace entrega {
// The files of the month in a folder.
std::unique_ptr<Entrega> emPasta(const QString& pasta, const QString& anoMes);
// The files a generation run wrote in its folder: `situacoes` says which files took part in the
// run (and whether they have records); any other file in the folder is not the run's.
std::unique_ptr<Entrega> daGeracao(const QString& pasta, const QString& anoMes,
                                   const QHash<QString, Entrega::Situacao>& situacoes);
// The files inside a delivery's zip. ErroLeitura when the archive cannot be opened.
std::unique_ptr<Entrega> emZip(const QString& zip, const QString& anoMes);

// The delivery zips of a month in a folder, named as a run names them: municipality, year and
// month, responsibility letter, entity ("057202603P000001.zip"). Sorted by name.
QStringList zipsDoMes(const QString& pasta, const QString& anoMes);
// Whether the folder holds SIM text files of the month.
bool temArquivosDoMes(const QString& pasta, const QString& anoMes);
// The zip name of a run (its NomeLote) with another month.
QString loteDoMes(const QString& nomeLote, const QString& mes);
// The month before yyyymm, or empty for January (a year's first delivery continues nothing).
QString mesAnterior(const QString& anoMes);
// The delivery of the month before in an output folder: the zip the same run would have written
// (same municipality, responsibility and entity; `nomeLote` is the current run's, without
// ".zip"), else the text files of that month, else the month's only zip. Null when there is none.
std::unique_ptr<Entrega> anteriorNaPasta(const QString& pasta, const QString& anoMes, const QString& nomeLote);

// A delivery named by the user: a zip, a folder with the month's files or zips, or an output base
// folder with its PAAAA folders. `mes` is the month ("03"); `exercicio` and `entidade` choose when
// there is more than one (empty: any). The folder it was found in and its zip name (NomeLote,
// empty for text files) come with it.
struct Localizada {
    std::unique_ptr<Entrega> entrega;
    QString pasta;
    QString lote;
};
// Null with `erro` saying why when none, or more than one, fits.
std::optional<Localizada> localiza(const QString& caminho, const QString& mes, const QString& exercicio,
                                   const QString& entidade, QString* erro);
} // namespace entrega
