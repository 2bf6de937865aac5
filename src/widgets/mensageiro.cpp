/*
 * Provides the default Mensageiro, modal Qt boxes over the active window, and the mensagem::
 * functions the screens call. Each of those functions forwards to Mensageiro::atual(). A
 * Mensageiro set with instala replaces the boxes for every later call until nullptr is installed.
 * The one it replaced is handed back so the caller can restore it. Message texts pass through
 * quebrasParaExibicao and are shown as plain text.
 */
#include "mensageiro.h"

#include "app/traducaoerros.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// A modal box open over the window is preferred, so a new box stacks on top of it; when no window
// is active the result is null and the box has no parent.
QWidget* janelaAtiva()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

class CaixasDeMensagem final : public Mensageiro {
public:
    void mostra(Icone icone, const QString& titulo, const QString& texto) override
    {
        // Any icon other than Informacao or Aviso is shown as Critical.
        const QMessageBox::Icon qt = icone == Icone::Informacao ? QMessageBox::Information
                                     : icone == Icone::Aviso    ? QMessageBox::Warning
                                                                : QMessageBox::Critical;
        QMessageBox caixa(qt, titulo, quebrasParaExibicao(texto), QMessageBox::Ok, janelaAtiva());
        // Plain text shows server messages containing "<" or "&" exactly as written.
        caixa.setTextFormat(Qt::PlainText);
        caixa.exec();
    }

    std::optional<QString> pedeTexto(const QString& titulo, const QString& rotulo,
                                     const QString& proposto) override
    {
        bool ok = false;
        const QString texto =
            QInputDialog::getText(janelaAtiva(), titulo, rotulo, QLineEdit::Normal, proposto, &ok);
        // Cancelling answers nullopt, while an accepted empty line answers an empty string.
        if (!ok)
            return std::nullopt;
        return texto;
    }

    bool confirma(const QString& titulo, const QString& texto) override
    {
        QMessageBox caixa(QMessageBox::Question, titulo, quebrasParaExibicao(texto),
                          QMessageBox::Yes | QMessageBox::No, janelaAtiva());
        caixa.setTextFormat(Qt::PlainText);
        // Enter on a question that deletes or discards must not do it: "Não" is the default
        caixa.setDefaultButton(QMessageBox::No);
        return caixa.exec() == QMessageBox::Yes;
    }
};

Mensageiro* instalado = nullptr;

} // namespace

Mensageiro& Mensageiro::atual()
{
    // Built on first use; an installed Mensageiro always takes precedence.
    static CaixasDeMensagem caixas;
    return instalado ? *instalado : caixas;
}

Mensageiro* Mensageiro::instala(Mensageiro* m)
{
    Mensageiro* anterior = instalado;
    instalado = m;
    return anterior;
}

namespace mensagem {
void informa(const QString& texto, const QString& titulo)
{
    Mensageiro::atual().mostra(Mensageiro::Icone::Informacao, titulo, texto);
}
void avisa(const QString& texto, const QString& titulo)
{
    Mensageiro::atual().mostra(Mensageiro::Icone::Aviso, titulo, texto);
}
void erro(const QString& texto, const QString& titulo)
{
    Mensageiro::atual().mostra(Mensageiro::Icone::Erro, titulo, texto);
}
std::optional<QString> pedeTexto(const QString& titulo, const QString& rotulo, const QString& proposto)
{
    return Mensageiro::atual().pedeTexto(titulo, rotulo, proposto);
}
bool confirma(const QString& texto, const QString& titulo)
{
    return Mensageiro::atual().confirma(titulo, texto);
}
// Any other translation icon is shown as Informacao.
void mostra(const traducao::Caixa& caixa)
{
    Mensageiro::Icone icone = Mensageiro::Icone::Informacao;
    if (caixa.icone == traducao::Icone::Aviso)
        icone = Mensageiro::Icone::Aviso;
    else if (caixa.icone == traducao::Icone::Erro)
        icone = Mensageiro::Icone::Erro;
    Mensageiro::atual().mostra(icone, caixa.titulo, caixa.texto);
}
} // namespace mensagem

QString quebrasParaExibicao(const QString& texto)
{
    // CR LF matches as a single break, and a lone CR as one too: "a\r\nb\rc" becomes "a\nb\nc". A
    // lone LF is untouched.
    static const QRegularExpression quebra(QStringLiteral("\r\n?"));
    QString t = texto;
    return t.replace(quebra, QStringLiteral("\n"));
}
