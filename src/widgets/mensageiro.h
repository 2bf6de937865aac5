#pragma once
// Every message box and text prompt of the windows goes through the current Mensageiro, so that
// tests can read what would be shown (and answer prompts) instead of blocking on a modal box.

#include <QString>
#include <optional>

namespace traducao {
struct Caixa;
}

class Mensageiro {
public:
    enum class Icone { Informacao, Aviso, Erro };

    virtual ~Mensageiro() = default;
    virtual void mostra(Icone icone, const QString& titulo, const QString& texto) = 0;
    // Asks for a line of text; nullopt when the user cancels.
    virtual std::optional<QString> pedeTexto(const QString& titulo, const QString& rotulo,
                                             const QString& proposto) = 0;
    // A yes/no question; true only when the user answers yes ("Não" is the default answer).
    virtual bool confirma(const QString& titulo, const QString& texto)
    {
        (void)titulo, (void)texto;
        return false;
    }

    // The one in use: the installed one, else message boxes over the active window.
    static Mensageiro& atual();
    // Installs `m` (nullptr restores the message boxes); answers the one it replaces.
    static Mensageiro* instala(Mensageiro* m);
};

// Message boxes are titled "Atenção" unless a screen says otherwise.
inline const QString TituloAtencao = QStringLiteral("Atenção");
// The program's answer for a screen that this version does not have yet.
inline const QString EmDesenvolvimento = QStringLiteral("Em Desenvolvimento. Aguarde nova versão!");

namespace mensagem {
void informa(const QString& texto, const QString& titulo = TituloAtencao);
void avisa(const QString& texto, const QString& titulo = TituloAtencao);
void erro(const QString& texto, const QString& titulo = TituloAtencao);
std::optional<QString> pedeTexto(const QString& titulo, const QString& rotulo, const QString& proposto);
bool confirma(const QString& texto, const QString& titulo = TituloAtencao);
// One box of the error translation, with its title and icon.
void mostra(const traducao::Caixa& caixa);
} // namespace mensagem

// The system's texts break lines with CR, LF or CR LF; widgets break them with LF.
QString quebrasParaExibicao(const QString& texto);
