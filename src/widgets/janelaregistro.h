#pragma once
// The window every register shares: a " Cadastro " tab with the record in edit controls, a
// " Visualizar " tab with the list, its search bar and record counter, a top bar for the
// register's actions and a bottom bar with "&Ok", "&Cancelar", help and close. Browse and edit
// modes come from HabilitaEdicao/DesabilitaEdicao through the controls' tags; the change being
// edited is held by the register's Cadastro until "&Ok" saves it.
//
// Keyboard: in the edit controls Enter and the down arrow move to the next control and the up
// arrow to the previous one; the Enter key press goes no further. Enter in the search box runs the
// search.

#include "camposregistro.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class ModeloResultado;

namespace fb {
class Erro;
}

struct DefinicaoJanela {
    QString titulo;
    QString legendaFechar;    // "&Voltar", "Sai&r"...
    QString topicoAjuda;      // "::/IDH_Topic1990.htm"
    QStringList titulosLista; // one per column of the list query
    QString confirmaExclusao = {}; // the question "&Excluir" asks first; none when empty
    bool editaAposRecusa = false;      // a change the database refused stays in edit mode
};

// Sizes the columns of a list to their contents and titles; the widest (the name) takes the room
// left. Called again whenever the list is reloaded.
void ajustaColunas(QTableView& lista);

namespace janela {
inline const QString DataInvalida = QStringLiteral("Data inválida, favor redigitá-la.");
inline const QString DicaAjuda = QStringLiteral("Abrir Arquivo de Ajuda");
} // namespace janela

class JanelaRegistro : public QDialog {
    Q_OBJECT
public:
    JanelaRegistro(Cadastro& cadastro, const DefinicaoJanela& definicao, QWidget* pai = nullptr);

    bool editando() const { return editando_; }

    // Actions of the buttons.
    void inserir();  // a new record in edit mode
    void alterar();  // the loaded record in edit mode
    void excluir();  // deletes the loaded record and saves at once (asking first when the register says so)
    void ok();       // takes the edited record and saves the held change
    void cancelar(); // drops the held change, browse mode
    void pesquisar();
    void abreLinha(int linha); // loads the record of a list row and shows it
    // Escape and the title bar's close do nothing while a record is being edited.
    void reject() override;

    QTabWidget* abas() const { return abas_; }
    QTableView* grade() const { return grade_; }
    QLineEdit* textoPesquisa() const { return textoPesquisa_; }
    QRadioButton* porCodigo() const { return porCodigo_; }
    QLabel* contador() const { return contador_; }
    QPushButton* botaoOk() const { return ok_; }
    QPushButton* botaoCancelar() const { return cancelar_; }
    QPushButton* botaoFechar() const { return fechar_; }
    QPushButton* botaoAjuda() const { return ajuda_; }
    // The control bound to a column of the record.
    QWidget* campo(const QString& coluna) const { return campos_.controle(coluna); }

protected:
    // The " Cadastro " page, for the register's edit controls.
    QWidget* paginaCadastro() const { return paginaCadastro_; }
    // A button of the top bar.
    QPushButton* adicionaBotao(const QString& legenda, std::function<void()> acao);
    CamposRegistro& campos() { return campos_; }
    // The control that gets the focus when editing starts.
    void defineFocoEdicao(QWidget* campo) { focoEdicao_ = campo; }

    // Once the register's controls exist and its Cadastro is open: list, record, browse mode.
    void mostraTudo();
    void mostraRegistro();
    void atualizaLista();
    // The boxes for a change the database refused (save-failure translation).
    void mostraRecusa(const fb::Erro& erro);
    // Looks up the value of a lookup field: false (after the message, the field having the focus
    // again) when it names nothing.
    bool confereConsulta(const CamposRegistro::Consulta& c);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void grava();
    void entraEdicao();
    void saiEdicao();
    void foca(QWidget* campo);

    Cadastro& cadastro_;
    QString topicoAjuda_;
    QString confirmaExclusao_;
    bool editaAposRecusa_;
    CamposRegistro campos_;
    bool editando_ = false;
    QWidget* focoEdicao_ = nullptr;

    QWidget* barraSuperior_;
    QTabWidget* abas_;
    QWidget* paginaCadastro_;
    QRadioButton* porCodigo_;
    QLineEdit* textoPesquisa_;
    QTableView* grade_;
    ModeloResultado* modeloLista_;
    QLabel* contador_;
    QPushButton* ok_;
    QPushButton* cancelar_;
    QPushButton* ajuda_;
    QPushButton* fechar_;
};
