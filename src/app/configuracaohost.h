#pragma once
// The host system's settings (Torv.ini, section TORV) and the folders they name.

#include <QString>
#include <stdexcept>

// What the process knows about where it runs: the program folder and the per-user folder.
struct Ambiente {
    QString pastaPrograma; // native, ends with a separator
    QString appData;       // the APPDATA variable, empty when unset

    // The executable's folder, or the folder named by RERED_PASTA; APPDATA from the environment.
    static Ambiente doProcesso();
    // Same, with the program folder given (the command line's --pasta).
    static Ambiente comPasta(const QString& pasta);
};

class ErroPasta : public std::runtime_error {
public:
    explicit ErroPasta(const QString& mensagem);
    QString mensagem;
};

// The keys of Torv.ini that this program reads.
struct ChavesTorv {
    QString ano;
    QString servidor;
    QString soServidor = QStringLiteral("WINDOWS");
    QString caminhoBaseDados;
    QString diretorioServidor;
    QString diretorioServidorTabdef;
    QString dll = QStringLiteral("fbclient.dll");
    QString terminalServices = QStringLiteral("N");
};

class ConfiguracaoHost {
public:
    explicit ConfiguracaoHost(Ambiente ambiente);

    const Ambiente& ambiente() const { return ambiente_; }

    // The folder (ending with a separator, native) that holds the host ini file `arquivo` for this
    // user: the per-user copy in terminal mode, else the program folder.
    QString PastaConfiguracao(const QString& arquivo) const;
    // The folder of a kind ("B", "D", "TD") as a host folder string. For "TD" in server mode the
    // folder is created when missing; ErroPasta when that fails.
    QString CaminhoSistema(const QString& tipo) const;
    // Torv.ini keys as read from the folder PastaConfiguracao gives for it, defaults applied.
    ChavesTorv chaves() const;
    // `ano` from Torv.ini in the program folder (the before-connect step reads it there).
    QString anoDoPrograma() const;
    // The year's database file name: "TORV" + ano + ".FDB".
    static QString nomeBanco(const QString& ano);

private:
    Ambiente ambiente_;
};
